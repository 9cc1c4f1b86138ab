/*
 * Reads and writes the text messages that pass between host and players. Every message opens with
 * a line of printable ASCII holding the magic and protocol version, a kind and blank-separated
 * fields, and may carry a body after the first line feed. SplitMessage checks that shared part
 * into Lines, then ParseClientLines or ParseHostLines picks a parser by kind; each returns its
 * message or a one-line reason. ClientFormatter and HostFormatter write the same shapes back, with
 * the name tables serving both directions. Seat numbers are 1-based on the wire and 0-based in the
 * messages.
 */
#include "net/net_message.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/whole_number.h"
#include "net/plain_text.h"

namespace kordanth {

namespace {

// The decimal version follows directly, with no blank, in the same first word.
constexpr std::string_view kMagic = "KORDANTH/";

// Each enum value paired with its word on the wire. Lookups scan linearly in both directions, and
// NameOf gives an empty view for a value with no entry.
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
constexpr NameTable<JoinMode, 2> kModeNames{{{"play", JoinMode::Play}, {"watch", JoinMode::Watch}}};
constexpr NameTable<bool, 2> kReadyNames{{{"yes", true}, {"no", false}}};
constexpr NameTable<SeatKind, 7> kSeatKindNames{{{"none", SeatKind::None},
                                                 {"local", SeatKind::Local},
                                                 {"remote", SeatKind::Remote},
                                                 {"hard", SeatKind::Hard},
                                                 {"medium", SeatKind::Medium},
                                                 {"dummy", SeatKind::Dummy},
                                                 {"expert", SeatKind::Expert}}};
// The fixed state is written as a dash so that a lobby seat line keeps its four fields.
constexpr NameTable<SeatState, 5> kSeatStateNames{{{"-", SeatState::Fixed},
                                                   {"open", SeatState::Open},
                                                   {"seated", SeatState::Seated},
                                                   {"ready", SeatState::Ready},
                                                   {"away", SeatState::Away}}};
// Speakers that are not a seat. ParseSaid and the ChatHeard formatter try these words first and
// otherwise use a 1-based seat number.
constexpr NameTable<int, 2> kSpeakerNames{{{"host", kChatFromHost}, {"watcher", kChatFromWatcher}}};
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

// Printable ASCII only, blank included; a byte of 0x7F or above fails whether char is signed or
// unsigned.
bool Printable(char c) { return c >= ' ' && c <= '~'; }

// A field as a reason may show it: at most 40 characters, nothing unprintable.
std::string Shown(std::string_view text) {
  // Replacing bytes keeps a reason on one printable line even when the field came from the
  // network. A 50-byte field shows its first 40 and an ellipsis inside the quotes.
  std::string shown(text.substr(0, 40));
  for (char &c : shown) {
    if (!Printable(c))
      c = '?';
  }
  return "'" + shown + (text.size() > 40 ? "...'" : "'");
}

// A line split at single blanks, with no empty word.
Parsed<std::vector<std::string_view>> Words(std::string_view line) {
  std::vector<std::string_view> words;
  // Any doubled, leading or trailing blank yields an empty word, and the whole line is refused; so
  // is an empty line, whose single word is empty. When no blank is left, npos minus start still
  // reaches the end in substr.
  for (std::size_t start = 0;;) {
    const std::size_t blank = line.find(' ', start);
    words.push_back(line.substr(start, blank - start));
    if (words.back().empty())
      return std::string("has an empty field");
    if (blank == std::string_view::npos)
      return words;
    start = blank + 1;
  }
}

// The first line split at single blanks, and what follows it.
struct Lines {
  std::string_view kind;
  std::vector<std::string_view> fields;
  std::string_view rest; // the first line after the kind and its blank
  std::optional<std::string_view> body;
};

Parsed<Lines> SplitMessage(std::string_view bytes) {
  // The size limit is checked first, before any byte is scanned.
  if (bytes.size() > kMaxMessageBytes) {
    return "message of " + std::to_string(bytes.size()) + " bytes is longer than " +
           std::to_string(kMaxMessageBytes);
  }
  Lines lines;
  std::string_view head = bytes;
  // Only the first line feed splits. The body keeps any later line feeds and is not checked here,
  // so each kind checks its own. A message ending right after a line feed has an empty body, which
  // is not the same as having none.
  if (const std::size_t end = bytes.find('\n'); end != std::string_view::npos) {
    head = bytes.substr(0, end);
    lines.body = bytes.substr(end + 1);
  }
  for (char c : head) {
    if (!Printable(c))
      return std::string("the first line holds a control or non-ASCII byte");
  }
  const auto split = Words(head);
  if (const auto *reason = std::get_if<std::string>(&split))
    return std::string("the first line ") + *reason;
  const auto &words = std::get<std::vector<std::string_view>>(split);
  // words has at least one entry here, because Words pushes a word before it can return.
  if (!words[0].starts_with(kMagic))
    return "not a Kordanth message: " + Shown(words[0]);
  const auto version = ParseWholeNumber<int>(words[0].substr(kMagic.size()));
  // An unreadable number is an empty optional and fails this comparison too; the version is shown
  // as typed.
  if (version != kProtocolVersion)
    return "unknown protocol version " + Shown(words[0].substr(kMagic.size()));
  if (words.size() < 2)
    return std::string("no message kind");
  lines.kind = words[1];
  lines.fields.assign(words.begin() + 2, words.end());
  // The words are views into head, so pointer arithmetic finds where the kind ends. rest is
  // everything after the kind and its blank, inner blanks kept, as the refused and denied reasons
  // need.
  const std::size_t kindEnd = words[1].data() + words[1].size() - head.data();
  // When the kind is the last word, kindEnd equals head's size, and min keeps substr in range,
  // leaving rest empty.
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
  // Only press and release name a country and a button; map, end and trade take no fields.
  const bool onCountry = kind == ActionKind::Press || kind == ActionKind::Release;
  if (auto wrong = FieldCount(lines, onCountry ? 2 : 0))
    return *wrong;
  PlayerAction action{.kind = kind};
  if (onCountry) {
    // Countries are 0-based on the wire, unlike seats.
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

// Why the text after the first line is not one line that passes problem.
std::optional<std::string>
TextLineProblem(const Lines &lines, std::string_view what,
                std::optional<std::string> (*problem)(std::string_view)) {
  // Requires a body of exactly one line. An empty body passes this check and is left to problem.
  if (!lines.body || lines.body->find('\n') != std::string_view::npos)
    return std::string(lines.kind) + " needs one " + std::string(what) + " line after its first";
  return problem(*lines.body);
}

Parsed<ClientMessage> ParseJoin(const Lines &lines) {
  if (auto wrong = FieldCount(lines, 2))
    return *wrong;
  const auto mode = Named(kModeNames, "mode", lines.fields[1]);
  if (const auto *reason = std::get_if<std::string>(&mode))
    return *reason;
  if (auto wrong = TextLineProblem(lines, "name", &NameProblem))
    return *wrong;
  return JoinRequest{std::string(lines.fields[0]), std::get<JoinMode>(mode),
                     std::string(*lines.body)};
}

// The client's message of one line, once its kind is known to be one.
Parsed<ClientMessage> ParseOneLineClientMessage(const Lines &lines) {
  // These three kinds each take exactly one field, checked once before the branches.
  if (lines.kind == "answer" || lines.kind == "sit" || lines.kind == "ready") {
    if (auto wrong = FieldCount(lines, 1))
      return *wrong;
  }
  if (lines.kind == "answer") {
    const auto answer = Named(kAnswerNames, "answer", lines.fields[0]);
    if (const auto *reason = std::get_if<std::string>(&answer))
      return *reason;
    return QuestionAnswer{std::get<Answer>(answer)};
  }
  if (lines.kind == "sit") {
    const auto seat = Number("seat", lines.fields[0], 1, kSeats);
    if (const auto *reason = std::get_if<std::string>(&seat))
      return *reason;
    // Seats arrive 1-based: sit 1 becomes seat 0.
    return TakeSeat{std::get<int>(seat) - 1};
  }
  if (lines.kind == "ready") {
    const auto ready = Named(kReadyNames, "ready mark", lines.fields[0]);
    if (const auto *reason = std::get_if<std::string>(&ready))
      return *reason;
    return ReadyMark{std::get<bool>(ready)};
  }
  // ParseClientLines has already found the kind among the actions, so this lookup has a value.
  return ParseAction(lines, *ValueNamed(kActionNames, lines.kind));
}

// The client's message before its kind is known to be one.
Parsed<ClientMessage> ParseClientLines(const Lines &lines) {
  if (lines.kind == "join")
    return ParseJoin(lines);
  if (lines.kind == "chat") {
    if (auto wrong = FieldCount(lines, 0))
      return *wrong;
    if (auto wrong = TextLineProblem(lines, "text", &ChatProblem))
      return *wrong;
    return ChatLine{std::string(*lines.body)};
  }
  // Every one-line kind must come with no body at all; join and chat check their own bodies above.
  const bool known = lines.kind == "answer" || lines.kind == "sit" || lines.kind == "ready" ||
                     ValueNamed(kActionNames, lines.kind).has_value();
  if (!known)
    return "unknown message kind " + Shown(lines.kind);
  if (lines.body)
    return Shown(lines.kind) + " is one line";
  return ParseOneLineClientMessage(lines);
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
  // An ask without a body reads as empty and fails the two-line check. Both lines may be empty,
  // but a third line is refused.
  const std::string_view body = lines.body.value_or("");
  const std::size_t end = body.find('\n');
  if (end == std::string_view::npos || body.find('\n', end + 1) != std::string_view::npos)
    return std::string("ask needs a caption line and a text line");
  return QuestionAsked{std::get<Buttons>(buttons), std::get<Icon>(icon),
                       std::string(body.substr(0, end)), std::string(body.substr(end + 1))};
}

// A line of a lobby body split into its first count words and, after a
// blank, the rest (a name or a value).
struct Split {
  std::vector<std::string_view> words;
  std::optional<std::string_view> rest;
};

// Takes at most count blank-separated words and leaves the rest of the line, blanks included, as
// one value. For "seat 3 remote seated Ann Lee" with count 4, the words are seat, 3, remote and
// seated, and rest is "Ann Lee". Fewer words than count is no error here; the caller compares the
// size.
Parsed<Split> SplitWords(std::string_view line, std::size_t count) {
  Split split;
  std::size_t start = 0;
  bool more = true;
  while (more && split.words.size() < count) {
    const std::size_t blank = line.find(' ', start);
    split.words.push_back(line.substr(start, blank - start));
    if (split.words.back().empty())
      return std::string("a lobby line has an empty field");
    more = blank != std::string_view::npos;
    start = blank + 1;
  }
  if (more) {
    split.rest = line.substr(start);
    // A blank after the last word is refused rather than read as an empty value.
    if (split.rest->empty())
      return std::string("a lobby line ends with a blank");
  }
  for (std::string_view word : split.words) {
    for (char c : word) {
      if (!Printable(c))
        return "a lobby line's field holds a control or non-ASCII byte: " + Shown(word);
    }
  }
  return split;
}

// Option keys are 1 to 24 of lowercase letters, digits and dash; values are 1 to 40 printable
// ASCII bytes, blank allowed.
bool OptionKeyFits(std::string_view key) {
  if (key.empty() || key.size() > 24)
    return false;
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
      return false;
  }
  return true;
}

bool OptionValueFits(std::string_view value) {
  if (value.empty() || value.size() > 40)
    return false;
  for (char c : value) {
    if (!Printable(c))
      return false;
  }
  return true;
}

// One line of a lobby body read into table; lines come in the order clock,
// options, the seven seats, watchers, and seat counts the seats read so far.
std::optional<std::string> ReadLobbyLine(std::string_view line, LobbyTable &table, int &seats,
                                         bool first) {
  const auto kindEnd = line.find(' ');
  const std::string_view kind = line.substr(0, kindEnd);
  const auto wrongOrder = [&] { return "the lobby's " + Shown(kind) + " line is out of order"; };
  // The first line must be the clock line, and no later one may be; first is whether this line
  // starts the body.
  if (first != (kind == "clock"))
    return first ? std::string("the lobby begins with its clock line") : wrongOrder();
  // The count includes the kind word itself. A watcher takes just the kind, with its name as rest;
  // an option takes the kind and key, with its value as rest; a seat takes four words and an
  // optional name.
  const std::size_t count = kind == "seat" ? 4 : kind == "option" ? 2 : kind == "clock" ? 2 : 1;
  if (kind != "clock" && kind != "option" && kind != "seat" && kind != "watcher")
    return "unknown lobby line " + Shown(kind);
  const auto split = SplitWords(line, count);
  if (const auto *reason = std::get_if<std::string>(&split))
    return *reason;
  const Split &parts = std::get<Split>(split);
  // Counts are compared after splitting, so a short line is refused here; a clock line must carry
  // no rest.
  if (parts.words.size() != count || (kind == "clock" && parts.rest))
    return "a lobby " + Shown(kind) + " line has the wrong number of fields";
  if (kind == "clock") {
    const auto seconds = Number("the turn clock", parts.words[1], 0, kLongestTurnClockSeconds);
    if (const auto *reason = std::get_if<std::string>(&seconds))
      return *reason;
    table.turnClockSeconds = std::get<int>(seconds);
  } else if (kind == "option") {
    // All options must come before the first seat line.
    if (seats > 0)
      return wrongOrder();
    if (!parts.rest)
      return std::string("a lobby option needs a value");
    if (table.options.size() == kMaxLobbyOptions)
      return "the lobby has more than " + std::to_string(kMaxLobbyOptions) + " options";
    table.options.push_back({std::string(parts.words[1]), std::string(*parts.rest)});
  } else if (kind == "seat") {
    if (seats == kSeats)
      return std::string("the lobby has more than ") + std::to_string(kSeats) + " seats";
    // The number must be exactly the next seat, so seats arrive from 1 to kSeats in order, without
    // gaps.
    const auto number = Number("seat", parts.words[1], seats + 1, seats + 1);
    if (const auto *reason = std::get_if<std::string>(&number))
      return *reason;
    const auto seatKind = Named(kSeatKindNames, "seat kind", parts.words[2]);
    if (const auto *reason = std::get_if<std::string>(&seatKind))
      return *reason;
    const auto state = Named(kSeatStateNames, "seat state", parts.words[3]);
    if (const auto *reason = std::get_if<std::string>(&state))
      return *reason;
    // seats counts the seat lines read so far and is also the 0-based index of the next seat.
    table.seats[static_cast<std::size_t>(seats++)] = {
        std::get<SeatKind>(seatKind), std::get<SeatState>(state),
        parts.rest ? std::string(*parts.rest) : std::string()};
  } else {
    // Watchers come only after every seat.
    if (seats < kSeats)
      return wrongOrder();
    if (!parts.rest)
      return std::string("a lobby watcher needs a name");
    if (table.watchers.size() == kMaxWatchers)
      return "the lobby has more than " + std::to_string(kMaxWatchers) + " watchers";
    table.watchers.emplace_back(*parts.rest);
  }
  return std::nullopt;
}

// Lines are read in order, and the last one ends without a line feed. An empty body reads as one
// empty line, which is not a clock line and is refused. Afterwards, the seat count and
// LobbyProblem check what single lines cannot, such as repeated option keys.
Parsed<HostMessage> ParseLobby(std::string_view body) {
  LobbyTable table;
  int seats = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = body.find('\n', start);
    if (auto wrong = ReadLobbyLine(body.substr(start, end - start), table, seats, start == 0))
      return *wrong;
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  if (seats != kSeats)
    return "the lobby has " + std::to_string(seats) + " seats, not " + std::to_string(kSeats);
  if (auto wrong = LobbyProblem(table))
    return *wrong;
  return table;
}

// ParseHostLines requires a body for said before calling, so lines.body has a value.
Parsed<HostMessage> ParseSaid(const Lines &lines) {
  if (auto wrong = FieldCount(lines, 1))
    return *wrong;
  const std::string_view from = lines.fields[0];
  // Host and watcher are tried by name first; otherwise the field must be a 1-based seat number.
  auto speaker = ValueNamed(kSpeakerNames, from);
  if (!speaker) {
    const auto seat = Number("a speaker's seat", from, 1, kSeats);
    if (const auto *reason = std::get_if<std::string>(&seat))
      return *reason + " (or host or watcher)";
    speaker = std::get<int>(seat) - 1;
  }
  const std::string_view body = *lines.body;
  const std::size_t end = body.find('\n');
  // Splits at the first line feed only; any later line feed stays in text for ChatProblem to
  // judge.
  if (end == std::string_view::npos)
    return std::string("said needs a name line and a text line");
  const std::string_view name = body.substr(0, end);
  const std::string_view text = body.substr(end + 1);
  if (auto wrong = NameProblem(name))
    return *wrong;
  if (auto wrong = ChatProblem(text))
    return *wrong;
  return ChatHeard{*speaker, std::string(name), std::string(text)};
}

Parsed<HostMessage> ParseClock(const Lines &lines) {
  if (auto wrong = FieldCount(lines, 2))
    return *wrong;
  const auto seat = Number("seat", lines.fields[0], 1, kSeats);
  if (const auto *reason = std::get_if<std::string>(&seat))
    return *reason;
  const auto seconds = Number("the clock's seconds", lines.fields[1], 0, kLongestTurnClockSeconds);
  if (const auto *reason = std::get_if<std::string>(&seconds))
    return *reason;
  return TurnClock{std::get<int>(seat) - 1, std::get<int>(seconds)};
}

Parsed<HostMessage> ParseHostLines(const Lines &lines) {
  const bool bodyKind = lines.kind == "state" || lines.kind == "ask" || lines.kind == "over" ||
                        lines.kind == "lobby" || lines.kind == "said";
  // The presence of a body must match the kind before any branch, so the branches below can
  // dereference body. An unknown kind that has a body is refused here with the no-text reason.
  if (lines.body.has_value() != bodyKind)
    return Shown(lines.kind) + (bodyKind ? " needs" : " takes no") + " text after its first line";
  if (lines.kind == "seat" || lines.kind == "away")
    return ParseSeatMessage(lines);
  if (lines.kind == "ask")
    return ParseQuestion(lines);
  if (lines.kind == "said")
    return ParseSaid(lines);
  if (lines.kind == "clock")
    return ParseClock(lines);
  // At least one field is needed, but the message is taken from rest so its inner blanks survive:
  // "refused seat taken" gives "seat taken".
  if (lines.kind == "refused" || lines.kind == "denied") {
    if (lines.fields.empty())
      return Shown(lines.kind) + " needs a reason";
    if (lines.kind == "refused")
      return Refused{std::string(lines.rest)};
    return ActionDenied{std::string(lines.rest)};
  }
  if (lines.kind != "state" && lines.kind != "over" && lines.kind != "watching" &&
      lines.kind != "lobby")
    return "unknown message kind " + Shown(lines.kind);
  if (auto wrong = FieldCount(lines, 0))
    return *wrong;
  if (lines.kind == "watching")
    return Watching{};
  if (lines.kind == "lobby")
    return ParseLobby(*lines.body);
  if (lines.kind == "state") {
    if (lines.body->empty())
      return std::string("state needs the saved game");
    return GameSnapshot{std::string(*lines.body)};
  }
  // The only kind left is over, which needs one non-empty result line.
  if (lines.body->empty() || lines.body->find('\n') != std::string_view::npos)
    return std::string("over needs one result line");
  return GameEnded{std::string(*lines.body)};
}

std::string Header(std::string_view kind) {
  return std::string(kMagic) + std::to_string(kProtocolVersion) + " " + std::string(kind);
}

// Unprintable bytes become blanks, keeping the reason on the first line. An empty reason becomes a
// dash, because the reader refuses refused or denied without a field.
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
  // The name goes on the second line as given; neither the code nor the name is checked here.
  std::string operator()(const JoinRequest &join) const {
    return Header("join") + " " + join.code + " " + std::string(NameOf(kModeNames, join.mode)) +
           "\n" + join.name;
  }
  std::string operator()(const TakeSeat &take) const {
    // Seats are written 1-based, the inverse of the sit parser.
    return Header("sit") + " " + std::to_string(take.seat + 1);
  }
  std::string operator()(const ReadyMark &mark) const {
    return Header("ready") + " " + std::string(NameOf(kReadyNames, mark.ready));
  }
  std::string operator()(const ChatLine &line) const { return Header("chat") + "\n" + line.text; }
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
  // The saved game is the whole body, line feeds included, which ParseHostLines keeps.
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
  std::string operator()(const Watching &) const { return {}; }
  // Writes the lobby in the order ReadLobbyLine demands: clock, options, every seat numbered from
  // 1, then watchers. A seat's name is left off when empty, matching the optional rest.
  std::string operator()(const LobbyTable &table) const {
    std::string text = "\nclock " + std::to_string(table.turnClockSeconds);
    for (const LobbyOption &option : table.options)
      text += "\noption " + option.key + " " + option.value;
    for (int seat = 0; seat < kSeats; ++seat) {
      const LobbySeat &each = table.seats[static_cast<std::size_t>(seat)];
      text += "\nseat " + std::to_string(seat + 1) + " " +
              std::string(NameOf(kSeatKindNames, each.kind)) + " " +
              std::string(NameOf(kSeatStateNames, each.state));
      if (!each.name.empty())
        text += " " + each.name;
    }
    for (const std::string &watcher : table.watchers)
      text += "\nwatcher " + watcher;
    return text;
  }
  std::string operator()(const ChatHeard &heard) const {
    const std::string_view speaker = NameOf(kSpeakerNames, heard.from);
    // A speaker with no entry in the table is a 0-based seat and is written 1-based, so from 2 is
    // written as 3.
    return " " + (speaker.empty() ? std::to_string(heard.from + 1) : std::string(speaker)) + "\n" +
           heard.name + "\n" + heard.text;
  }
  std::string operator()(const TurnClock &clock) const {
    return " " + std::to_string(clock.seat + 1) + " " + std::to_string(clock.seconds);
  }
};

// In the order of HostMessage's alternatives.
constexpr std::array<std::string_view, 11> kHostKinds{"seat",   "state", "ask",  "refused",
                                                      "denied", "away",  "over", "watching",
                                                      "lobby",  "said",  "clock"};
// HostMessageKind indexes this array with the variant's index, so its size must equal the number
// of alternatives. The assert catches a change in that count but not a reordering.
static_assert(kHostKinds.size() == std::variant_size_v<HostMessage>);

} // namespace

// Covers rules that span lines: option keys unique by pairwise comparison, value ranges, and each
// seat's kind, state and name agreeing.
std::optional<std::string> LobbyProblem(const LobbyTable &table) {
  if (table.turnClockSeconds < 0 || table.turnClockSeconds > kLongestTurnClockSeconds)
    return "the turn clock must be 0 to " + std::to_string(kLongestTurnClockSeconds) + " seconds";
  if (table.options.size() > kMaxLobbyOptions || table.watchers.size() > kMaxWatchers)
    return std::string("the lobby has too many options or watchers");
  for (std::size_t i = 0; i < table.options.size(); ++i) {
    const LobbyOption &option = table.options[i];
    if (!OptionKeyFits(option.key))
      return "a lobby option's key must be 1 to 24 of a-z, 0-9 and -, not " + Shown(option.key);
    if (!OptionValueFits(option.value))
      return "a lobby option's value must be 1 to 40 printable ASCII characters, not " +
             Shown(option.value);
    for (std::size_t j = 0; j < i; ++j) {
      if (table.options[j].key == option.key)
        return "the lobby option " + Shown(option.key) + " comes twice";
    }
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    const LobbySeat &each = table.seats[static_cast<std::size_t>(seat)];
    const std::string which = "seat " + std::to_string(seat + 1);
    // Remote seats, and only they, have a state other than the fixed dash.
    if ((each.kind == SeatKind::Remote) != (each.state != SeatState::Fixed))
      return which + ": only a remote seat has a player's state";
    // Open seats carry no name, seated, ready and away ones need one, and fixed seats may have one
    // or not.
    if (each.state == SeatState::Open ? !each.name.empty()
                                      : each.state != SeatState::Fixed && each.name.empty())
      return which + ": an open seat has no name, a taken one has";
    if (!each.name.empty()) {
      if (auto wrong = NameProblem(each.name))
        return which + ": " + *wrong;
    }
  }
  for (const std::string &watcher : table.watchers) {
    if (auto wrong = NameProblem(watcher))
      return "a watcher: " + *wrong;
  }
  return std::nullopt;
}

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

// The index of the active alternative picks its word from kHostKinds.
std::string_view HostMessageKind(const HostMessage &message) { return kHostKinds[message.index()]; }

std::string FormatMessage(const HostMessage &message) {
  // The host formatter writes only what follows the kind, so the header is put in front here.
  return Header(HostMessageKind(message)) + std::visit(HostFormatter{}, message);
}

// YesNoCancel accepts yes, no and cancel. The final false is reached only for a buttons value
// outside the four named ones.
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
