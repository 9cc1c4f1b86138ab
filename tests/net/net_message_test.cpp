// The message format: every message survives formatting and parsing, and
// every damaged one is refused with a reason that names what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/net_message.h"

namespace {

using namespace kordanth;

std::string Reason(const Parsed<ClientMessage> &parsed) {
  const auto *reason = std::get_if<std::string>(&parsed);
  return reason ? *reason : "(accepted)";
}

TEST(NetMessage, EveryClientMessageSurvivesTheWire) {
  const std::vector<ClientMessage> messages{
      JoinRequest{"7KQ2-MX4D-0PRT-V9HC"},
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
    EXPECT_TRUE(bytes.starts_with("KORDANTH/1 ")) << bytes;
    const auto parsed = ParseClientMessage(bytes);
    ASSERT_TRUE(std::holds_alternative<ClientMessage>(parsed)) << bytes << ": " << Reason(parsed);
    // Formatting the parsed message gives the same bytes: every field came back.
    EXPECT_EQ(FormatMessage(std::get<ClientMessage>(parsed)), bytes);
  }
}

TEST(NetMessage, EveryHostMessageSurvivesTheWire) {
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
  };
  for (const HostMessage &message : messages) {
    const std::string bytes = FormatMessage(message);
    const auto parsed = ParseHostMessage(bytes);
    const auto *reason = std::get_if<std::string>(&parsed);
    ASSERT_EQ(reason, nullptr) << bytes << ": " << *reason;
    EXPECT_EQ(FormatMessage(std::get<HostMessage>(parsed)), bytes);
  }
}

// A question's text with line feeds still fits the caption line and the text line.
TEST(NetMessage, QuestionTextWithLineFeedsStaysOneLine) {
  const auto parsed =
      ParseHostMessage(FormatMessage(QuestionAsked{Buttons::Ok, Icon::None, "a\nb", "c\nd"}));
  const auto &question = std::get<QuestionAsked>(std::get<HostMessage>(parsed));
  EXPECT_EQ(question.caption, "a\rb");
  EXPECT_EQ(question.text, "c\rd");
}

TEST(NetMessage, DamagedClientMessagesAreRefusedWithTheirReason) {
  struct Case {
    std::string bytes;
    std::string reason; // a part of the reason
  };
  const std::vector<Case> cases{
      {"", "empty field"},
      {"hello", "not a Kordanth message: 'hello'"},
      {"GET / HTTP/1.1", "not a Kordanth message"},
      {"KORDANTH/2 end", "unknown protocol version '2'"},
      {"KORDANTH/ end", "unknown protocol version ''"},
      {"KORDANTH/01x end", "unknown protocol version"},
      {"KORDANTH/1", "no message kind"},
      {"KORDANTH/1 ", "empty field"},
      {"KORDANTH/1  end", "empty field"},
      {"KORDANTH/1 end ", "empty field"},
      {"KORDANTH/1 fly", "unknown message kind 'fly'"},
      {"KORDANTH/1 end now", "end takes 0 fields, not 1"},
      {"KORDANTH/1 end\n", "one line"},
      {"KORDANTH/1 end\nmore", "one line"},
      {"KORDANTH/1 end\r", "control or non-ASCII"},
      {std::string("KORDANTH/1 end\0", 15), "control or non-ASCII"},
      {"KORDANTH/1 join", "join takes 1 field, not 0"},
      {"KORDANTH/1 join A B", "join takes 1 field, not 2"},
      {"KORDANTH/1 release 5", "release takes 2 fields, not 1"},
      {"KORDANTH/1 release 42 left", "country must be a number from 0 to 41, not '42'"},
      {"KORDANTH/1 release -1 left", "country must be a number from 0 to 41"},
      {"KORDANTH/1 press +3 left", "country must be a number"},
      {"KORDANTH/1 press 99999999999999999999 left", "country must be a number"},
      {"KORDANTH/1 release 3 Left", "unknown button 'Left'"},
      {"KORDANTH/1 release 3 both", "unknown button 'both'"},
      {"KORDANTH/1 answer maybe", "unknown answer 'maybe'"},
      {"KORDANTH/1 answer", "answer takes 1 field"},
      {"KORDANTH/1 seat 1", "unknown message kind 'seat'"},
      {"KORDANTH/1 state", "unknown message kind 'state'"},
      {"KORDANTH/1 " + std::string(100, 'x'), "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
      {"KORDANTH/1 join " + std::string(kMaxMessageBytes, 'A'), "longer than 65536"},
  };
  for (const Case &c : cases) {
    const auto parsed = ParseClientMessage(c.bytes);
    const std::string reason = Reason(parsed);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.bytes << " gave: " << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << c.bytes;
    EXPECT_LE(reason.size(), 120U) << c.bytes;
  }
}

TEST(NetMessage, DamagedHostMessagesAreRefused) {
  const std::string cases[] = {
      "KORDANTH/1 seat 0",
      "KORDANTH/1 seat 8",
      "KORDANTH/1 seat",
      "KORDANTH/1 away x",
      "KORDANTH/1 state",
      "KORDANTH/1 state\n",
      "KORDANTH/1 state x\nbody",
      "KORDANTH/1 ask yesno question\nonly a caption",
      "KORDANTH/1 ask yesno question\ncaption\ntext\nmore",
      "KORDANTH/1 ask maybe question\ncaption\ntext",
      "KORDANTH/1 ask yesno smiley\ncaption\ntext",
      "KORDANTH/1 ask yesno\ncaption\ntext",
      "KORDANTH/1 refused",
      "KORDANTH/1 refused\nwhy",
      "KORDANTH/1 denied",
      "KORDANTH/1 over",
      "KORDANTH/1 over\n",
      "KORDANTH/1 over\nline\nline",
      "KORDANTH/1 join CODE",
      "KORDANTH/2 seat 1",
      "KORDANTH/1 fly",
  };
  for (const std::string &bytes : cases) {
    const auto parsed = ParseHostMessage(bytes);
    EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << bytes;
  }
  // An unknown kind is quoted short, whatever fields follow it.
  const auto longKind = ParseHostMessage("KORDANTH/1 " + std::string(300, 'G') + " join code");
  EXPECT_EQ(std::get<std::string>(longKind),
            "unknown message kind '" + std::string(40, 'G') + "...'");
}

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
      EXPECT_EQ(AnswerFits(answer, c.buttons), fits)
          << static_cast<int>(c.buttons) << " " << static_cast<int>(answer);
    }
  }
}

} // namespace
