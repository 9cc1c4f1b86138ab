// The message format: every message survives formatting and parsing, and
// every damaged one is refused with a reason that names what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/net_message.h"

namespace {

using namespace kordanth;

// Turns a parse result into its refusal text, or "(accepted)" when it holds a message, so a case
// that expected a refusal fails with a readable line instead of throwing from std::get.
template <typename Message> std::string Reason(const Parsed<Message> &parsed) {
  const auto *reason = std::get_if<std::string>(&parsed);
  return reason ? *reason : "(accepted)";
}

std::string Repeat(const std::string &text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i)
    repeated += text;
  return repeated;
}

// A lobby with every kind of seat and state, options and watchers at their bounds.
LobbyTable FullLobby() {
  LobbyTable table;
  // Seven seats, index 0 the local one; names with an inner double blank and with non-ASCII
  // letters must come back exactly as they are, and the seats with no name keep an empty one.
  table.seats = {{{SeatKind::Local, SeatState::Fixed, "Host Name"},
                  {SeatKind::Remote, SeatState::Open, ""},
                  {SeatKind::Remote, SeatState::Seated, "Anna"},
                  {SeatKind::Remote, SeatState::Ready, "B  o b"},
                  {SeatKind::Remote, SeatState::Away, "\u00c7a\u011fla"},
                  {SeatKind::Expert, SeatState::Fixed, ""},
                  {SeatKind::None, SeatState::Fixed, ""}}};
  // Filled to exactly kMaxLobbyOptions options and kMaxWatchers watchers, so this lobby sits on
  // both bounds and adding one more, as the damage cases do, crosses them.
  for (std::size_t i = 0; i < kMaxLobbyOptions; ++i)
    table.options.push_back({"option-" + std::to_string(i), "value " + std::to_string(i)});
  for (std::size_t i = 0; i < kMaxWatchers; ++i)
    table.watchers.push_back("Watcher " + std::to_string(i));
  // Formats as the body line "clock 90", which the damaged-lobby cases find and replace.
  table.turnClockSeconds = 90;
  return table;
}

TEST(NetMessage, EveryClientMessageSurvivesTheWire) {
  // Each message kind with values at its ends: seat indexes 0 and 6 of seven, countries 0 and 41,
  // the three mouse buttons used, the four answers, the Watch and Play join modes, a 24-character
  // name and a 200-character chat line. The one-argument JoinRequest relies on the struct's
  // defaults for mode and name.
  const std::vector<ClientMessage> messages{
      JoinRequest{"7KQ2-MX4D-0PRT-V9HC"},
      JoinRequest{"7KQ2-MX4D-0PRT-V9HC", JoinMode::Watch, "Zo\u00eb van der Berg"},
      // 24 characters of two bytes each, and a name made of a script's letters.
      JoinRequest{"7KQ2-MX4D-0PRT-V9HC", JoinMode::Play, Repeat("\u00e9", 24)},
      JoinRequest{"7KQ2-MX4D-0PRT-V9HC", JoinMode::Play, "\u0410\u043d\u043d\u0430"},
      TakeSeat{0},
      TakeSeat{6},
      ReadyMark{true},
      ReadyMark{false},
      // Chat is plain text: markup stays as typed, blanks at the ends stay.
      ChatLine{"<img src=x> & <b>bold</b>"},
      ChatLine{"  spaced  "},
      ChatLine{Repeat("\u20ac", 200)},
      PlayerAction{ActionKind::Press, 0, MouseButton::Right},
      PlayerAction{ActionKind::Release, 41, MouseButton::Middle},
      PlayerAction{ActionKind::Release, 17, MouseButton::Left},
      PlayerAction{ActionKind::MapRelease},
      PlayerAction{ActionKind::EndTurn},
      PlayerAction{ActionKind::TradeIn},
      QuestionAnswer{Answer::Ok},
      QuestionAnswer{Answer::Cancel},
      QuestionAnswer{Answer::Yes},
      QuestionAnswer{Answer::No},
  };
  for (const ClientMessage &message : messages) {
    const std::string bytes = FormatMessage(message);
    // Non-fatal, so a wrong prefix is reported and the parse below still runs.
    EXPECT_TRUE(bytes.starts_with("KORDANTH/2 ")) << bytes;
    const auto parsed = ParseClientMessage(bytes);
    // ASSERT ends the test at the first refusal, since std::get below would throw on a refused
    // message; the output shows the bytes and the reason.
    ASSERT_TRUE(std::holds_alternative<ClientMessage>(parsed)) << bytes << ": " << Reason(parsed);
    // Formatting the parsed message gives the same bytes: every field came back.
    EXPECT_EQ(FormatMessage(std::get<ClientMessage>(parsed)), bytes);
  }
}

TEST(NetMessage, EveryHostMessageSurvivesTheWire) {
  // The host kinds at their edges: a snapshot body with line breaks and trailing blanks, question
  // texts with carriage returns or left empty, the host and watcher sender constants, an empty
  // lobby and a full one, and the turn clock at 0 and at kLongestTurnClockSeconds.
  const std::vector<HostMessage> messages{
      SeatGiven{0},
      SeatGiven{6},
      GameSnapshot{"1 2 3 \r\n-4 \r\n"},
      QuestionAsked{Buttons::YesNo, Icon::Question, "Kordanth", "Is this The Free Move?"},
      QuestionAsked{Buttons::Ok, Icon::None, "Kordanth - Player 2", "Trade-In:\r\r Cards\r"},
      QuestionAsked{Buttons::OkCancel, Icon::Critical, "c", ""},
      QuestionAsked{Buttons::YesNoCancel, Icon::Information, "c", "t"},
      QuestionAsked{Buttons::Ok, Icon::Exclamation, "c", "t"},
      Refused{"wrong join code"},
      ActionDenied{"it is not the turn of Player 3"},
      SeatAway{4},
      GameEnded{"game 1: winner seat 4 after 13 rounds"},
      Watching{},
      LobbyTable{},
      FullLobby(),
      ChatHeard{0, "Anna", "hello <i>all</i>"},
      ChatHeard{6, Repeat("\u00e9", 24), Repeat("x", 200)},
      ChatHeard{kChatFromHost, "The Host", " gg "},
      ChatHeard{kChatFromWatcher, "Zo\u00eb", "nice move"},
      TurnClock{0, 0},
      TurnClock{6, kLongestTurnClockSeconds},
  };
  for (const HostMessage &message : messages) {
    const std::string bytes = FormatMessage(message);
    const auto parsed = ParseHostMessage(bytes);
    const auto *reason = std::get_if<std::string>(&parsed);
    // *reason is only read when the assertion fails, that is when reason is not null, because the
    // streamed message is built only on failure.
    ASSERT_EQ(reason, nullptr) << bytes << ": " << *reason;
    EXPECT_EQ(FormatMessage(std::get<HostMessage>(parsed)), bytes);
  }
}

// A question's text with line feeds still fits the caption line and the text line.
TEST(NetMessage, QuestionTextWithLineFeedsStaysOneLine) {
  const auto parsed =
      ParseHostMessage(FormatMessage(QuestionAsked{Buttons::Ok, Icon::None, "a\nb", "c\nd"}));
  // std::get throws if the parse refused the message, which the test framework reports as a
  // failure.
  const auto &question = std::get<QuestionAsked>(std::get<HostMessage>(parsed));
  // Each line feed comes back as a carriage return: "a\nb" formats and parses to "a\rb", so the
  // caption and the text stay on their own lines.
  EXPECT_EQ(question.caption, "a\rb");
  EXPECT_EQ(question.text, "c\rd");
}

// Each case gives the bytes and a piece of the expected reason; find only asks that the piece
// appear, so a reason may add detail around it.
TEST(NetMessage, DamagedClientMessagesAreRefusedWithTheirReason) {
  struct Case {
    std::string bytes;
    std::string reason; // a part of the reason
  };
  const std::vector<Case> cases{
      {"", "empty field"},
      {"hello", "not a Kordanth message: 'hello'"},
      {"GET / HTTP/1.1", "not a Kordanth message"},
      {"KORDANTH/1 end", "unknown protocol version '1'"},
      {"KORDANTH/ end", "unknown protocol version ''"},
      {"KORDANTH/01x end", "unknown protocol version"},
      {"KORDANTH/2", "no message kind"},
      {"KORDANTH/2 ", "empty field"},
      {"KORDANTH/2  end", "empty field"},
      {"KORDANTH/2 end ", "empty field"},
      {"KORDANTH/2 fly", "unknown message kind 'fly'"},
      {"KORDANTH/2 end now", "end takes 0 fields, not 1"},
      {"KORDANTH/2 end\n", "one line"},
      {"KORDANTH/2 end\nmore", "one line"},
      {"KORDANTH/2 end\r", "control or non-ASCII"},
      {std::string("KORDANTH/2 end\0", 15), "control or non-ASCII"},
      {"KORDANTH/2 join", "join takes 2 fields, not 0"},
      {"KORDANTH/2 join A\nAnna", "join takes 2 fields, not 1"},
      {"KORDANTH/2 join A play", "join needs one name line"},
      {"KORDANTH/2 join A play\nAnna\nmore", "join needs one name line"},
      {"KORDANTH/2 join A fly\nAnna", "unknown mode 'fly'"},
      {"KORDANTH/2 join A play\n", "a name must be 1 to 24 characters, not 0"},
      {"KORDANTH/2 join A play\n" + Repeat("\u00e9", 25), "not 25"},
      {"KORDANTH/2 join A play\n Anna", "begins or ends with a blank"},
      {"KORDANTH/2 join A play\nAnna\u3000", "begins or ends with a blank"},
      {"KORDANTH/2 join A play\n   ", "only blanks"},
      {"KORDANTH/2 join A play\nAn\tna", "control character"},
      {"KORDANTH/2 join A play\nAn\rna", "control character"},
      {"KORDANTH/2 join A play\nAn\u0085na", "control character"},
      {"KORDANTH/2 join A play\nAn\u2028na", "control character"},
      {"KORDANTH/2 join A play\nAn\u202ena", "invisible format character"},
      {"KORDANTH/2 join A play\nAn\u200bna", "invisible format character"},
      {"KORDANTH/2 join A play\nAn\u00adna", "invisible format character"},
      {"KORDANTH/2 join A play\nAn\xc3", "not valid UTF-8"},
      {"KORDANTH/2 join A play\n\xc0\x80", "not valid UTF-8"},
      {"KORDANTH/2 join A play\n\xed\xa0\x80", "not valid UTF-8"},
      {"KORDANTH/2 join A play\n\xf4\x90\x80\x80", "not valid UTF-8"},
      {"KORDANTH/2 join A play\n\xff", "not valid UTF-8"},
      {"KORDANTH/2 sit 0", "seat must be a number from 1 to 7, not '0'"},
      {"KORDANTH/2 sit 8", "seat must be a number from 1 to 7, not '8'"},
      {"KORDANTH/2 sit", "sit takes 1 field, not 0"},
      {"KORDANTH/2 sit 1\n", "'sit' is one line"},
      {"KORDANTH/2 ready maybe", "unknown ready mark 'maybe'"},
      {"KORDANTH/2 ready yes no", "ready takes 1 field, not 2"},
      {"KORDANTH/2 chat", "chat needs one text line"},
      {"KORDANTH/2 chat hi", "chat takes 0 fields, not 1"},
      {"KORDANTH/2 chat\na\nb", "chat needs one text line"},
      {"KORDANTH/2 chat\n", "a chat line must be 1 to 200 characters, not 0"},
      {"KORDANTH/2 chat\n" + Repeat("\u20ac", 201), "not 201"},
      {"KORDANTH/2 chat\n \u00a0 ", "only blanks"},
      {"KORDANTH/2 chat\na\rb", "control character"},
      {"KORDANTH/2 chat\n\x1b[31mred", "control character"},
      {"KORDANTH/2 chat\n\u202eevil", "invisible format character"},
      {"KORDANTH/2 chat\n\u2066evil", "invisible format character"},
      {"KORDANTH/2 chat\nbad \xe2\x82", "not valid UTF-8"},
      {"KORDANTH/2 release 5", "release takes 2 fields, not 1"},
      {"KORDANTH/2 release 42 left", "country must be a number from 0 to 41, not '42'"},
      {"KORDANTH/2 release -1 left", "country must be a number from 0 to 41"},
      {"KORDANTH/2 press +3 left", "country must be a number"},
      {"KORDANTH/2 press 99999999999999999999 left", "country must be a number"},
      {"KORDANTH/2 release 3 Left", "unknown button 'Left'"},
      {"KORDANTH/2 release 3 both", "unknown button 'both'"},
      {"KORDANTH/2 answer maybe", "unknown answer 'maybe'"},
      {"KORDANTH/2 answer", "answer takes 1 field"},
      {"KORDANTH/2 seat 1", "unknown message kind 'seat'"},
      {"KORDANTH/2 state", "unknown message kind 'state'"},
      {"KORDANTH/2 " + std::string(100, 'x'), "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
      {"KORDANTH/2 join " + std::string(kMaxMessageBytes, 'A'), "longer than 65536"},
  };
  // Each reason must hold its piece, fit on one line and stay within 120 bytes, even for the input
  // longer than kMaxMessageBytes, so a refusal can be shown or logged whole.
  for (const Case &c : cases) {
    const auto parsed = ParseClientMessage(c.bytes);
    const std::string reason = Reason(parsed);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.bytes << " gave: " << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << c.bytes;
    EXPECT_LE(reason.size(), 120U) << c.bytes;
  }
}

// Only the refusal is checked here, not its reason. The cases step just past each bound (seats 0
// and 8, clock seconds -1 and 3601), drop or add fields and body lines, and include client kinds
// such as join, which the host parser does not take.
TEST(NetMessage, DamagedHostMessagesAreRefused) {
  const std::string cases[] = {
      "KORDANTH/2 seat 0",
      "KORDANTH/2 seat 8",
      "KORDANTH/2 seat",
      "KORDANTH/2 away x",
      "KORDANTH/2 state",
      "KORDANTH/2 state\n",
      "KORDANTH/2 state x\nbody",
      "KORDANTH/2 ask yesno question\nonly a caption",
      "KORDANTH/2 ask yesno question\ncaption\ntext\nmore",
      "KORDANTH/2 ask maybe question\ncaption\ntext",
      "KORDANTH/2 ask yesno smiley\ncaption\ntext",
      "KORDANTH/2 ask yesno\ncaption\ntext",
      "KORDANTH/2 refused",
      "KORDANTH/2 refused\nwhy",
      "KORDANTH/2 denied",
      "KORDANTH/2 over",
      "KORDANTH/2 over\n",
      "KORDANTH/2 over\nline\nline",
      "KORDANTH/2 join CODE",
      "KORDANTH/1 seat 1",
      "KORDANTH/2 fly",
      "KORDANTH/2 watching x",
      "KORDANTH/2 watching\n",
      "KORDANTH/2 clock 0 5",
      "KORDANTH/2 clock 8 5",
      "KORDANTH/2 clock 1 -1",
      "KORDANTH/2 clock 1 3601",
      "KORDANTH/2 clock 1",
      "KORDANTH/2 clock 1 5\n",
      "KORDANTH/2 said 8\nAnna\nhi",
      "KORDANTH/2 said 0\nAnna\nhi",
      "KORDANTH/2 said nobody\nAnna\nhi",
      "KORDANTH/2 said host",
      "KORDANTH/2 said host\nAnna",
      "KORDANTH/2 said host\n\nhi",
      "KORDANTH/2 said host\nAnna\n",
      "KORDANTH/2 said host\nAnna\nhi\nmore",
      "KORDANTH/2 said host\n Anna\nhi",
      "KORDANTH/2 said host\nAnna\n\u202ehi",
      "KORDANTH/2 said\nAnna\nhi",
      "KORDANTH/2 lobby",
  };
  for (const std::string &bytes : cases) {
    const auto parsed = ParseHostMessage(bytes);
    EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << bytes;
  }
  // An unknown kind is quoted short, whatever fields follow it.
  const auto longKind = ParseHostMessage("KORDANTH/2 " + std::string(300, 'G') + " join code");
  EXPECT_EQ(std::get<std::string>(longKind),
            "unknown message kind '" + std::string(40, 'G') + "...'");
}

// A lobby's body is held to its lines' order, kinds and bounds as the first
// line is to its fields: each damage of a good body is refused.
TEST(NetMessage, DamagedLobbiesAreRefused) {
  // good is the full lobby and bare the empty one; the ASSERT makes sure good itself is accepted,
  // so each refusal below comes from its one damage.
  const std::string good = FormatMessage(FullLobby());
  const std::string bare = FormatMessage(LobbyTable{});
  ASSERT_TRUE(std::holds_alternative<HostMessage>(ParseHostMessage(good)));
  // Replaces the first occurrence of from in good; EXPECT_NE flags a case whose from is not in
  // good, so a pattern that no longer matches the format is reported.
  const auto replaced = [&](const std::string &from, const std::string &to) {
    const std::size_t at = good.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return good.substr(0, at) + to + good.substr(at + from.size());
  };
  struct Case {
    std::string bytes;
    std::string reason; // a part of the reason
  };
  // The body's order is clock, options, seats, watchers, and a line out of that order is refused.
  // Seats are numbered in turn: with seat 2 removed the next line is seat 3 where 2 is due, hence
  // "from 2 to 2, not '3'". Cutting bare's last line leaves 6 seats, refused because a lobby needs
  // 7. A key with an upper-case letter is refused, as is a value of 41 letters or one with a
  // non-ASCII letter.
  const std::vector<Case> cases{
      {"KORDANTH/2 lobby\n", "begins with its clock line"},
      {"KORDANTH/2 lobby x\nclock 0", "lobby takes 0 fields"},
      {replaced("clock 90", "clock 3601"), "the turn clock must be a number from 0 to 3600"},
      {replaced("clock 90", "clock 90 5"), "wrong number of fields"},
      {replaced("clock 90", "clock  90"), "empty field"},
      {replaced("clock 90\n", ""), "begins with its clock line"},
      {replaced("\noption option-0", "\nclock 5\noption option-0"), "'clock' line is out of order"},
      {replaced("option option-0 value 0", "option Option-0 value 0"), "key must be 1 to 24"},
      {replaced("option option-0 value 0", "option option-1 value 0"), "comes twice"},
      {replaced("option option-0 value 0", "option option-0"), "needs a value"},
      {replaced("option option-0 value 0", "option option-0 " + std::string(41, 'v')),
       "value must be 1 to 40"},
      {replaced("option option-0 value 0", "option option-0 val\u00fce"), "value must be 1 to 40"},
      {replaced("\nseat 1", "\noption one-more x\nseat 1"), "more than 16 options"},
      {replaced("\nseat 1", "\nwatcher Early\nseat 1"), "'watcher' line is out of order"},
      {replaced("seat 2 remote open\n", ""), "seat must be a number from 2 to 2, not '3'"},
      {replaced("\nseat 3", "\noption late x\nseat 3"), "'option' line is out of order"},
      {replaced("\nwatcher Watcher 0", "\nseat 8 none -\nwatcher Watcher 0"), "more than 7 seats"},
      {replaced("seat 2 remote open", "seat 2 remote open Anna"), "an open seat has no name"},
      {replaced("seat 3 remote seated Anna", "seat 3 remote seated"), "a taken one has"},
      {replaced("seat 3 remote seated Anna", "seat 3 remote seated "), "ends with a blank"},
      {replaced("seat 3 remote seated Anna", "seat 3 hard seated Anna"), "only a remote seat"},
      {replaced("seat 7 none -", "seat 7 remote -"), "only a remote seat"},
      {replaced("seat 3 remote seated Anna", "seat 3 robot seated Anna"), "unknown seat kind"},
      {replaced("seat 3 remote seated Anna", "seat 3 remote sitting Anna"), "unknown seat state"},
      {replaced("seat 3 remote seated Anna", "seat 3 remote seated \u202eAnna"), "format"},
      {replaced("seat 3 remote seated Anna", "seat 3 remote s\u00e9ated Anna"), "non-ASCII"},
      {replaced("seat 3 remote seated Anna", "seat 3 remote seated An\rna"), "control"},
      {good + "\nwatcher One Too Many", "more than 16 watchers"},
      {good + "\n", "unknown lobby line ''"},
      {good + "\nwatcher", "needs a name"},
      {replaced("watcher Watcher 0", "watcher  Watcher 0"), "begins or ends with a blank"},
      {good + "\nplayer Anna", "unknown lobby line 'player'"},
      {bare.substr(0, bare.rfind('\n')), "the lobby has 6 seats, not 7"},
  };
  // Unlike the client cases, no length bound is checked on these reasons, only the piece and the
  // single line.
  for (const Case &c : cases) {
    const std::string reason = Reason(ParseHostMessage(c.bytes));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.bytes << "\ngave: " << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << c.bytes;
  }
}

// What the host's owner would send is checked as its clients would check it.
TEST(NetMessage, ALobbyTheWireCannotCarryIsFound) {
  // FullLobby sits on every bound yet has no problem, so the bounds are inclusive.
  EXPECT_EQ(LobbyProblem(FullLobby()), std::nullopt);
  // Five copies, each with one fault: one option over, one watcher over, a line feed in a seat
  // name, a negative clock and an empty option value.
  std::vector<LobbyTable> bad(5, FullLobby());
  bad[0].options.push_back({"one-more", "x"});
  bad[1].watchers.push_back("One Too Many");
  bad[2].seats[0].name = "Anna\n";
  bad[3].turnClockSeconds = -1;
  bad[4].options[0].value.clear();
  // Each fault must be found by LobbyProblem and also refused after formatting and parsing, so the
  // owner's check and the clients' parse agree on all five.
  for (const LobbyTable &table : bad) {
    EXPECT_NE(LobbyProblem(table), std::nullopt);
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseHostMessage(FormatMessage(table))));
  }
}

// For every button set all four answers are tried, and AnswerFits must hold for exactly those
// listed: Cancel, for one, fits only OkCancel and YesNoCancel.
TEST(NetMessage, AnswersFitTheirButtons) {
  struct Case {
    Buttons buttons;
    std::vector<Answer> fitting;
  };
  const Case cases[] = {
      {Buttons::Ok, {Answer::Ok}},
      {Buttons::OkCancel, {Answer::Ok, Answer::Cancel}},
      {Buttons::YesNo, {Answer::Yes, Answer::No}},
      {Buttons::YesNoCancel, {Answer::Yes, Answer::No, Answer::Cancel}},
  };
  for (const Case &c : cases) {
    for (Answer answer : {Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No}) {
      const bool fits = std::ranges::find(c.fitting, answer) != c.fitting.end();
      // The enums are printed as ints so a failing pair can be named.
      EXPECT_EQ(AnswerFits(answer, c.buttons), fits)
          << static_cast<int>(c.buttons) << " " << static_cast<int>(answer);
    }
  }
}

} // namespace
