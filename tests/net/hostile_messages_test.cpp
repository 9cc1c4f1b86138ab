// What the host does with hostile clients on the loopback: each wrong
// message gets its one-line reason (and the connection closed, or for a
// click out of turn only the click refused), and the host's game is the same
// as before, to the last byte of its exact saved text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/game_host.h"
#include "play/round_loop.h"
#include "raw_client.h"
#include "storage/saved_game.h"
#include "support/table_game.h"

namespace {

using namespace kordanth;
using namespace kordanth::testing::seat_types;
using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::RawClient;
using kordanth::testing::TableGame;

using kordanth::testing::kCode;

struct Hostile {
  std::string bytes;
  std::string reason; // a part of the reply
  bool closes = true; // Refused and closed, or only denied
};

class HostileMessages : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureCoreApplication();
    table_.Start({kHuman, kHard, kHuman});
    ASSERT_EQ(PlayRounds(table_.ctx), LoopStatus::HumanTurn);
    host_ =
        std::make_unique<GameHost>(table_.ctx, kCode, std::array<bool, kSeats>{true, false, true});
    ASSERT_FALSE(host_->Listen(QHostAddress::LocalHost, 0));
    // As the host's owner does once no computer turn is due.
    QObject::connect(host_.get(), &GameHost::ActionApplied, [this] { host_->SendState(); });
    host_->Begin();
  }

  std::string GameText() const { return ExactSavedGameText(table_.game, table_.gen); }
  int Waiting() const { return table_.game.Loop.WaitingSeat; }

  // A client that has joined: its seat and the first state are read.
  std::unique_ptr<RawClient> Joined() {
    auto client = std::make_unique<RawClient>();
    EXPECT_TRUE(client->Open(host_->Port()));
    client->SendText(std::string("KORDANTH/1 join ") + kCode);
    EXPECT_TRUE(client->Next().starts_with("KORDANTH/1 seat "));
    EXPECT_TRUE(client->Next().starts_with("KORDANTH/1 state\n"));
    return client;
  }

  // Sends the message and checks the reply, the connection and the game.
  void Expect(RawClient &client, const Hostile &c, bool binary = false) {
    const std::string before = GameText();
    binary ? client.SendBinary(c.bytes) : client.SendText(c.bytes);
    // News of a seat whose player left may come first.
    std::string reply = client.Next();
    while (reply.starts_with("KORDANTH/1 away "))
      reply = client.Next();
    const std::string kind = c.closes ? "KORDANTH/1 refused " : "KORDANTH/1 denied ";
    const std::string shown = c.bytes.substr(0, 60);
    EXPECT_TRUE(reply.starts_with(kind)) << shown << " got: " << reply.substr(0, 80);
    EXPECT_NE(reply.find(c.reason), std::string::npos) << shown << " got: " << reply.substr(0, 80);
    EXPECT_EQ(reply.find('\n'), std::string::npos) << shown;
    if (c.closes)
      EXPECT_TRUE(client.WaitClosed()) << shown;
    else
      EXPECT_FALSE(client.Closed()) << shown;
    EXPECT_EQ(GameText(), before) << shown;
  }

  TableGame table_{7};
  std::unique_ptr<GameHost> host_;
};

TEST_F(HostileMessages, StrangersAreRefusedBeforeTheyJoin) {
  const std::vector<Hostile> cases{
      {"hello", "not a Kordanth message"},
      {"KORDANTH/2 join 7KQ2-MX4D-0PRT-V9HC", "unknown protocol version '2'"},
      {"KORDANTH/1 end", "join with the code first"},
      {"KORDANTH/1 release 3 left", "join with the code first"},
      {"KORDANTH/1 answer yes", "join with the code first"},
      {"KORDANTH/1 join 7KQ2-MX4D-0PRT-V9HC\nmore", "one line"},
      {"KORDANTH/1 join " + std::string(70000, 'A'), "longer than 65536"},
      {"KORDANTH/1 join 7KQ2-MX4D-0PRT-V9HD", "wrong join code"},
      // Right after a wrong code, even the right one waits a second.
      {std::string("KORDANTH/1 join ") + kCode, "too many tries"},
  };
  for (const Hostile &c : cases) {
    RawClient client;
    ASSERT_TRUE(client.Open(host_->Port()));
    Expect(client, c);
  }
  RawClient binary;
  ASSERT_TRUE(binary.Open(host_->Port()));
  Expect(binary, {std::string("KORDANTH/1 \x01\xff", 13), "control or non-ASCII"}, true);
  EXPECT_FALSE(host_->Connected(0));
  EXPECT_FALSE(host_->Connected(2));
}

TEST_F(HostileMessages, PlayersActOnlyForTheirOwnSeatInTheirOwnTurn) {
  std::unique_ptr<RawClient> first = Joined();
  std::unique_ptr<RawClient> second = Joined();
  ASSERT_TRUE(host_->AllSeatsTaken());
  // Seats go in joining order: the first client plays seat 0, the second seat 2.
  RawClient &playing = Waiting() == 0 ? *first : *second;
  RawClient &other = Waiting() == 0 ? *second : *first;
  const std::string notTheirTurn =
      "it is not the turn of Player " + std::to_string(2 - Waiting() + 1);
  const std::vector<Hostile> denied{
      {"KORDANTH/1 release 5 left", notTheirTurn, false},
      {"KORDANTH/1 release 5 right", notTheirTurn, false},
      {"KORDANTH/1 map", notTheirTurn, false},
      {"KORDANTH/1 end", notTheirTurn, false},
      {"KORDANTH/1 trade", notTheirTurn, false},
      {"KORDANTH/1 press 5 left", notTheirTurn, false},
      {"KORDANTH/1 answer yes", "no question is waiting", false},
  };
  for (const Hostile &c : denied)
    Expect(other, c);
  Expect(playing, {"KORDANTH/1 answer ok", "no question is waiting", false});

  // The playing seat's click goes through: every client gets the new state.
  const std::string before = GameText();
  int own = 0;
  while (table_.game.Countries[static_cast<std::size_t>(own)].Owner != Waiting())
    ++own;
  playing.SendText("KORDANTH/1 release " + std::to_string(own) + " left");
  const std::string state = playing.Next();
  EXPECT_NE(GameText(), before);
  EXPECT_EQ(state, "KORDANTH/1 state\n" + GameText());
  EXPECT_EQ(other.Next(), state);

  // Messages that break the rules of the wire cost the connection.
  Expect(other, {std::string("KORDANTH/1 join ") + kCode, "already joined as Player"});
  Expect(playing, {"KORDANTH/1 release 42 left", "country must be a number from 0 to 41"});
  EXPECT_FALSE(host_->Connected(0));
  EXPECT_FALSE(host_->Connected(2));
}

TEST_F(HostileMessages, APlayerWhoDropsGetsTheSeatBackWithTheGameAsItStands) {
  std::unique_ptr<RawClient> first = Joined();
  std::unique_ptr<RawClient> second = Joined();
  first.reset();
  ASSERT_TRUE(kordanth::testing::RunEventsUntil([this] { return !host_->Connected(0); }));
  EXPECT_EQ(second->Next(), "KORDANTH/1 away 1");
  RawClient back;
  ASSERT_TRUE(back.Open(host_->Port()));
  back.SendText(std::string("KORDANTH/1 join ") + kCode);
  EXPECT_EQ(back.Next(), "KORDANTH/1 seat 1");
  EXPECT_EQ(back.Next(), "KORDANTH/1 state\n" + GameText());
  EXPECT_TRUE(host_->AllSeatsTaken());
  // With every seat taken, one more is refused.
  RawClient extra;
  ASSERT_TRUE(extra.Open(host_->Port()));
  Expect(extra, {std::string("KORDANTH/1 join ") + kCode, "every seat is taken"});
}

} // namespace
