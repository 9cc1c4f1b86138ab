#include "net/net_message.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/game_sizes.h"
#include "model/whole_number.h"

namespace kordanth {

namespace {

constexpr std::string_view kMagic = "KORDANTH/";

template <typename Value, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, Value>, N>;

constexpr NameTable<MouseButton, 3> kButtonNames{
    {{"left", MouseButton::Left}, {"right", MouseButton::Right}, {"middle", MouseButton::Middle}}};
constexpr NameTable<Answer, 4> kAnswerNames{
    {{"ok", Answer::Ok}, {"cancel", Answer::Cancel}, {"yes", Answer::Yes}, {"no", Answer::No}}};
constexpr NameTable<Buttons, 4> kButtonsNames{{{"ok", Buttons::Ok},
                                               {"okcancel", Buttons::OkCancel},
                                               {"yesno", Buttons::YesNo},
                                               {"yesnocancel", Buttons::YesNoCancel}}};
constexpr NameTable<Icon, 5> kIconNames{{{"none", Icon::None},
                                         {"information", Icon::Information},
                                         {"exclamation", Icon::Exclamation},
                                         {"question", Icon::Question},
                                         {"critical", Icon::Critical}}};
constexpr NameTable<ActionKind, 5> kActionNames{{{"press", ActionKind::Press},
                                                 {"release", ActionKind::Release},
                                                 {"map", ActionKind::MapRelease},
                                                 {"end", ActionKind::EndTurn},
                                                 {"trade", ActionKind::TradeIn}}};

template <typename Value, std::size_t N>
std::optional<Value> ValueNamed(const NameTable<Value, N> &table, std::string_view name) {
  for (const auto &[text, value] : table) {
    if (text == name)
      return value;
  }
  return std::nullopt;
}

template <typename Value, std::size_t N>
std::string_view NameOf(const NameTable<Value, N> &table, Value value) {
  for (const auto &[text, each] : table) {
    if (each == value)
      return text;
  }
  return {};
}

bool Printable(char c) { return c >= ' ' && c <= '~'; }

// A field as a reason may show it: at most 40 characters, nothing unprintable.
std::string Shown(std::string_view text) {
  std::string shown(text.substr(0, 40));
  for (char &c : shown) {
    if (!Printable(c))
      c = '?';
  }
  return "'" + shown + (text.size() > 40 ? "...'" : "'");
}

// The first line split at single blanks, and what follows it.
struct Lines {
  std::string_view kind;
  std::vector<std::string_view> fields;
  std::string_view rest; // the first line after the kind and its blank
  std::optional<std::string_view> body;
};

Parsed<Lines> SplitMessage(std::string_view bytes) {
  if (bytes.size() > kMaxMessageBytes) {
    return "message of " + std::to_string(bytes.size()) + " bytes is longer than " +
           std::to_string(kMaxMessageBytes);
  }
  Lines lines;
  std::string_view head = bytes;
  if (const std::size_t end = bytes.find('\n'); end != std::string_view::npos) {
    head = bytes.substr(0, end);
    lines.body = bytes.substr(end + 1);
  }
  for (char c : head) {
    if (!Printable(c))
      return std::string("the first line holds a control or non-ASCII byte");
  }
  std::vector<std::string_view> words;
  for (std::size_t start = 0;;) {
    const std::size_t blank = head.find(' ', start);
    words.push_back(head.substr(start, blank - start));
    if (words.back().empty())
      return std::string("the first line has an empty field");
    if (blank == std::string_view::npos)
      break;
    start = blank + 1;
  }
  if (!words[0].starts_with(kMagic))
    return "not a Kordanth message: " + Shown(words[0]);
  const auto version = ParseWholeNumber<int>(words[0].substr(kMagic.size()));
  if (version != kProtocolVersion)
    return "unknown protocol version " + Shown(words[0].substr(kMagic.size()));
  if (words.size() < 2)
    return std::string("no message kind");
  lines.kind = words[1];
  lines.fields.assign(words.begin() + 2, words.end());
  const std::size_t kindEnd = words[1].data() + words[1].size() - head.data();
  lines.rest = head.substr(std::min(kindEnd + 1, head.size()));
  return lines;
}

std::optional<std::string> FieldCount(const Lines &lines, std::size_t count) {
  if (lines.fields.size() != count) {
    return std::string(lines.kind) + " takes " + std::to_string(count) + " field" +
           (count == 1 ? "" : "s") + ", not " + std::to_string(lines.fields.size());
  }
  return std::nullopt;
}

template <typename Value, std::size_t N>
Parsed<Value> Named(const NameTable<Value, N> &table, std::string_view what,
                    std::string_view field) {
  if (auto value = ValueNamed(table, field))
    return *value;
  return "unknown " + std::string(what) + " " + Shown(field);
}

Parsed<int> Number(std::string_view what, std::string_view field, int least, int most) {
  const auto number = ParseWholeNumber<int>(field);
  if (!number || *number < least || *number > most) {
    return std::string(what) + " must be a number from " + std::to_string(least) + " to " +
           std::to_string(most) + ", not " + Shown(field);
  }
  return *number;
}

Parsed<ClientMessage> ParseAction(const Lines &lines, ActionKind kind) {
  const bool onCountry = kind == ActionKind::Press || kind == ActionKind::Release;
  if (auto wrong = FieldCount(lines, onCountry ? 2 : 0))
    return *wrong;
  PlayerAction action{.kind = kind};
  if (onCountry) {
    const auto country = Number("country", lines.fields[0], 0, kCountries - 1);
    if (const auto *reason = std::get_if<std::string>(&country))
      return *reason;
    const auto button = Named(kButtonNames, "button", lines.fields[1]);
    if (const auto *reason = std::get_if<std::string>(&button))
      return *reason;
    action.country = std::get<int>(country);
    action.button = std::get<MouseButton>(button);
  }
  return action;
}

// The client's message before its kind is known to be one.
Parsed<ClientMessage> ParseClientLines(const Lines &lines) {
  if (lines.body)
    return std::string("a client message is one line");
  if (lines.kind == "join") {
    if (auto wrong = FieldCount(lines, 1))
      return *wrong;
    return JoinRequest{std::string(lines.fields[0])};
  }
  if (lines.kind == "answer") {
    if (auto wrong = FieldCount(lines, 1))
      return *wrong;
    const auto answer = Named(kAnswerNames, "answer", lines.fields[0]);
    if (const auto *reason = std::get_if<std::string>(&answer))
      return *reason;
    return QuestionAnswer{std::get<Answer>(answer)};
  }
  if (auto kind = ValueNamed(kActionNames, lines.kind))
    return ParseAction(lines, *kind);
  return "unknown message kind " + Shown(lines.kind);
}

Parsed<HostMessage> ParseSeatMessage(const Lines &lines) {
  if (auto wrong = FieldCount(lines, 1))
    return *wrong;
  const auto seat = Number("seat", lines.fields[0], 1, kSeats);
  if (const auto *reason = std::get_if<std::string>(&seat))
    return *reason;
  if (lines.kind == "seat")
    return SeatGiven{std::get<int>(seat) - 1};
  return SeatAway{std::get<int>(seat) - 1};
}

Parsed<HostMessage> ParseQuestion(const Lines &lines) {
  if (auto wrong = FieldCount(lines, 2))
    return *wrong;
  const auto buttons = Named(kButtonsNames, "buttons", lines.fields[0]);
  if (const auto *reason = std::get_if<std::string>(&buttons))
    return *reason;
  const auto icon = Named(kIconNames, "icon", lines.fields[1]);
  if (const auto *reason = std::get_if<std::string>(&icon))
    return *reason;
  const std::string_view body = lines.body.value_or("");
  const std::size_t end = body.find('\n');
  if (end == std::string_view::npos || body.find('\n', end + 1) != std::string_view::npos)
    return std::string("ask needs a caption line and a text line");
  return QuestionAsked{std::get<Buttons>(buttons), std::get<Icon>(icon),
                       std::string(body.substr(0, end)), std::string(body.substr(end + 1))};
}

Parsed<HostMessage> ParseHostLines(const Lines &lines) {
  const bool bodyKind = lines.kind == "state" || lines.kind == "ask" || lines.kind == "over";
  if (lines.body.has_value() != bodyKind)
    return Shown(lines.kind) + (bodyKind ? " needs" : " takes no") + " text after its first line";
  if (lines.kind == "seat" || lines.kind == "away")
    return ParseSeatMessage(lines);
  if (lines.kind == "ask")
    return ParseQuestion(lines);
  if (lines.kind == "refused" || lines.kind == "denied") {
    if (lines.fields.empty())
      return Shown(lines.kind) + " needs a reason";
    if (lines.kind == "refused")
      return Refused{std::string(lines.rest)};
    return ActionDenied{std::string(lines.rest)};
  }
  if (lines.kind != "state" && lines.kind != "over")
    return "unknown message kind " + Shown(lines.kind);
  if (auto wrong = FieldCount(lines, 0))
    return *wrong;
  if (lines.kind == "state") {
    if (lines.body->empty())
      return std::string("state needs the saved game");
    return GameSnapshot{std::string(*lines.body)};
  }
  if (lines.body->empty() || lines.body->find('\n') != std::string_view::npos)
    return std::string("over needs one result line");
  return GameEnded{std::string(*lines.body)};
}

std::string Header(std::string_view kind) {
  return std::string(kMagic) + std::to_string(kProtocolVersion) + " " + std::string(kind);
}

std::string OneLine(std::string text) {
  for (char &c : text) {
    if (!Printable(c))
      c = ' ';
  }
  return text.empty() ? "-" : text;
}

// The text of a question on one line of its own: the engine breaks lines
// with lone carriage returns, and any line feed becomes one too.
std::string BodyLine(std::string text) {
  for (char &c : text) {
    if (c == '\n')
      c = '\r';
  }
  return text;
}

struct ClientFormatter {
  std::string operator()(const JoinRequest &join) const { return Header("join") + " " + join.code; }
  std::string operator()(const PlayerAction &action) const {
    std::string text = Header(NameOf(kActionNames, action.kind));
    if (action.kind == ActionKind::Press || action.kind == ActionKind::Release) {
      text += " " + std::to_string(action.country) + " " +
              std::string(NameOf(kButtonNames, action.button));
    }
    return text;
  }
  std::string operator()(const QuestionAnswer &answer) const {
    return Header("answer") + " " + std::string(NameOf(kAnswerNames, answer.answer));
  }
};

// What follows the kind.
struct HostFormatter {
  std::string operator()(const SeatGiven &given) const {
    return " " + std::to_string(given.seat + 1);
  }
  std::string operator()(const GameSnapshot &snapshot) const { return "\n" + snapshot.savedGame; }
  std::string operator()(const QuestionAsked &question) const {
    return " " + std::string(NameOf(kButtonsNames, question.buttons)) + " " +
           std::string(NameOf(kIconNames, question.icon)) + "\n" + BodyLine(question.caption) +
           "\n" + BodyLine(question.text);
  }
  std::string operator()(const Refused &refused) const { return " " + OneLine(refused.reason); }
  std::string operator()(const ActionDenied &denied) const { return " " + OneLine(denied.reason); }
  std::string operator()(const SeatAway &away) const { return " " + std::to_string(away.seat + 1); }
  std::string operator()(const GameEnded &ended) const { return "\n" + BodyLine(ended.result); }
};

// In the order of HostMessage's alternatives.
constexpr std::array<std::string_view, 7> kHostKinds{"seat",   "state", "ask", "refused",
                                                     "denied", "away",  "over"};
static_assert(kHostKinds.size() == std::variant_size_v<HostMessage>);

} // namespace

Parsed<ClientMessage> ParseClientMessage(std::string_view bytes) {
  const Parsed<Lines> lines = SplitMessage(bytes);
  if (const auto *reason = std::get_if<std::string>(&lines))
    return *reason;
  return ParseClientLines(std::get<Lines>(lines));
}

Parsed<HostMessage> ParseHostMessage(std::string_view bytes) {
  const Parsed<Lines> lines = SplitMessage(bytes);
  if (const auto *reason = std::get_if<std::string>(&lines))
    return *reason;
  return ParseHostLines(std::get<Lines>(lines));
}

std::string FormatMessage(const ClientMessage &message) {
  return std::visit(ClientFormatter{}, message);
}

std::string_view HostMessageKind(const HostMessage &message) { return kHostKinds[message.index()]; }

std::string FormatMessage(const HostMessage &message) {
  return Header(HostMessageKind(message)) + std::visit(HostFormatter{}, message);
}

bool AnswerFits(Answer answer, Buttons buttons) {
  switch (buttons) {
  case Buttons::Ok:
    return answer == Answer::Ok;
  case Buttons::OkCancel:
    return answer == Answer::Ok || answer == Answer::Cancel;
  case Buttons::YesNo:
    return answer == Answer::Yes || answer == Answer::No;
  case Buttons::YesNoCancel:
    return answer != Answer::Ok;
  }
  return false;
}

} // namespace kordanth
