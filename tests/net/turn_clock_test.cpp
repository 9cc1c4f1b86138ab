// The host's turn clocks: a remote turn that runs out ends as End Turn would,
// with the clock told to the players after every state of that turn; a
// question still held for the player is declined; three turns run out in a
// row, with none ended by the player in between, hand the seat to a
// computer player.
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/board.h"
#include "net/game_host.h"
#include "net/host_front_end.h"
#include "net/turn_clock.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "raw_client.h"
#include "support/table_game.h"

namespace {

using namespace kordanth;
using namespace kordanth::testing::seat_types;
using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::kCode;
using kordanth::testing::RawClient;
using kordanth::testing::RunEventsUntil;
using kordanth::testing::TableGame;

constexpr std::chrono::milliseconds kLimit{150};
constexpr const char *kState = "KORDANTH/2 state\n";

class TurnClockTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureCoreApplication();
    // Dealt countries and no start armies: every turn of seat 1 has a pool.
    table_.game.RandomSetup = true;
    table_.game.FortifyAtStart = false;
    table_.Start({kHuman, kHard});
    ASSERT_EQ(PlayRounds(ctx_), LoopStatus::HumanTurn);
    ASSERT_TRUE(host_.Listen(QHostAddress::LocalHost, 0) == std::nullopt);
    // As the host's owner does: the loop goes on once a turn has ended.
    QObject::connect(&host_, &GameHost::ActionApplied, [this] { PlayOn(); });
    QObject::connect(&clocks_, &TurnClocks::turnEndedOnTime, [this](int seat, bool toComputer) {
      ended_.emplace_back(seat, toComputer);
      if (toComputer) {
        table_.game.Players[seat].PType = PlayerType::Hard;
        front_.SetRemote({});
        host_.GiveUpSeat(seat);
      }
      PlayOn();
    });
    host_.Begin();
  }

  void PlayOn() {
    if (HumanTurnEnded(table_.game))
      PlayRounds(ctx_, {.maxRounds = 200});
    host_.SendState();
  }

  // Joins seat 1 and keeps every message it hears.
  std::unique_ptr<RawClient> Joined() {
    auto client = std::make_unique<RawClient>();
    EXPECT_TRUE(client->Open(host_.Port()));
    client->onMessage = [this](const std::string &message) { heard_.push_back(message); };
    client->SendText(std::string("KORDANTH/2 join ") + kCode + " play\nAda");
    EXPECT_TRUE(RunEventsUntil([this] { return Heard(kState) > 0; }));
    return client;
  }

  // How many messages heard so far begin with start.
  int Heard(const std::string &start) const {
    int count = 0;
    for (const std::string &message : heard_)
      count += message.starts_with(start) ? 1 : 0;
    return count;
  }

  // The kinds of message heard, "state" for a state, with each clock whole.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const std::string &message : heard_) {
      const std::string line = message.substr(0, message.find('\n'));
      kinds.push_back(line.starts_with("KORDANTH/2 clock")
                          ? line.substr(11)
                          : line.substr(11, line.find(' ', 11) - 11));
    }
    return kinds;
  }

  TableGame table_{5};
  HostFrontEnd front_{
      table_.game, table_.ui, {true, false}, [this](int seat) { return host_.GivenAnswer(seat); }};
  Context ctx_{table_.game, front_, table_.gen};
  GameHost host_{ctx_, kCode, kordanth::testing::TestIdentity(), {true, false}};
  TurnClocks clocks_{ctx_, host_, kLimit};
  std::vector<std::pair<int, bool>> ended_;
  std::vector<std::string> heard_;
};

TEST_F(TurnClockTest, ARemoteTurnRunsOutAndTheGameGoesOnWithTheClockToldAfterEachState) {
  const int turns = table_.game.Loop.TurnsPlayed;
  std::unique_ptr<RawClient> player = Joined();
  ASSERT_TRUE(RunEventsUntil([this] { return !ended_.empty(); }));
  EXPECT_EQ(ended_[0], std::make_pair(0, false));
  EXPECT_EQ(clocks_.Missed(0), 1);
  // The pool was placed and the turn ended: the loop played on to seat 1's
  // next turn, whose clock runs.
  EXPECT_GT(table_.game.Loop.TurnsPlayed, turns);
  EXPECT_TRUE(HumanTurnRunning(table_.game));
  ASSERT_TRUE(RunEventsUntil([this] { return Heard("KORDANTH/2 clock") >= 2; }));
  const std::vector<std::string> kinds = Kinds();
  const std::vector<std::string> each = {"seat", "state", "clock 1 1", "state", "clock 1 1"};
  std::vector<std::string> told;
  for (const std::string &kind : kinds) {
    if (kind == "seat" || kind == "state" || kind.starts_with("clock"))
      told.push_back(kind);
  }
  ASSERT_GE(told.size(), each.size());
  EXPECT_EQ(std::vector(told.begin(), told.begin() + static_cast<long>(each.size())), each);
}

// What the player does in each of its turns: "miss" lets the clock run out,
// "end" places the pool and ends the turn.
TEST_F(TurnClockTest, ThreeTurnsMissedInARowHandTheSeatToTheComputer) {
  const std::vector<std::string> plan = {"miss", "miss", "end", "miss", "miss", "miss"};
  std::size_t next = 0;
  std::unique_ptr<RawClient> player = Joined();
  // Each state of a new turn of seat 1 gets the plan's next step.
  int turnSeen = -1;
  auto act = [&] {
    Game &game = table_.game;
    if (!HumanTurnRunning(game) || game.Loop.TurnsPlayed == turnSeen || next == plan.size())
      return;
    turnSeen = game.Loop.TurnsPlayed;
    if (plan[next++] != "end")
      return;
    int own = 0;
    while (game.Countries[static_cast<std::size_t>(own)].Owner != 0)
      ++own;
    for (int pool = game.Players[0].Pool; pool > 0; pool -= game.TransportStep)
      player->SendText("KORDANTH/2 release " + std::to_string(own) + " left");
    player->SendText("KORDANTH/2 end");
  };
  act();
  player->onMessage = [&](const std::string &message) {
    heard_.push_back(message);
    if (message.starts_with(kState))
      act();
  };
  // Until the seat went to the computer, or one turn more than the plan.
  ASSERT_TRUE(RunEventsUntil(
      [&] { return ended_.size() > 5 || (!ended_.empty() && ended_.back().second); }, 20000));
  const std::vector<std::pair<int, bool>> expected = {
      {0, false}, {0, false}, {0, false}, {0, false}, {0, true}};
  EXPECT_EQ(ended_, expected) << "the turn the player ended starts the count again";
  EXPECT_EQ(table_.game.Players[0].PType, PlayerType::Hard);
  EXPECT_FALSE(host_.Remote(0));
  EXPECT_TRUE(RunEventsUntil([&] { return player->Closed(); }));
  EXPECT_EQ(Heard("KORDANTH/2 refused the host's computer plays Player 1 now"), 1);
  // With no remote seat left, the loop played on to the end.
  EXPECT_FALSE(HumanTurnRunning(table_.game));
}

TEST_F(TurnClockTest, AQuestionStillUnansweredIsDeclinedWhenTheTimeRunsOut) {
  Game &game = table_.game;
  game.Phase = GamePhase::Main;
  Player &seat = game.Players[0];
  seat.StartArmiesLeft = 0;
  seat.Pool = 0;
  int from = 0;
  while (game.Countries[static_cast<std::size_t>(from)].Owner != 0)
    ++from;
  const int to = game.Countries[static_cast<std::size_t>(from)].Borders[0];
  SetOwner(game, to, 0);
  SetArmies(game, to, 1);
  SetArmies(game, from, 5);
  seat.Selected = from;
  std::unique_ptr<RawClient> player = Joined();
  player->SendText("KORDANTH/2 release " + std::to_string(to) + " left");
  ASSERT_TRUE(RunEventsUntil([this] { return Heard("KORDANTH/2 ask") == 1; }));
  ASSERT_TRUE(RunEventsUntil([this] { return !ended_.empty(); }));
  EXPECT_EQ(game.Countries[static_cast<std::size_t>(from)].Armies, 5) << "no free move was made";
  EXPECT_EQ(game.Countries[static_cast<std::size_t>(to)].Armies, 1);
  player->SendText("KORDANTH/2 answer yes");
  EXPECT_TRUE(RunEventsUntil(
      [this] { return Heard("KORDANTH/2 denied no question is waiting for Player 1") == 1; }));
}

// The headless host with a clock of one second and a player who joins and
// then never acts: its turns end on time, the third in a row hands its seat
// to the computer, and the game is played to its end.
TEST(HeadlessTurnClock, ASilentPlayersSeatGoesToTheComputerAndTheGameEnds) {
  EnsureCoreApplication();
  QProcess host;
  host.setWorkingDirectory(QStringLiteral(KORDANTH_BUILD_DIR));
  host.start(QStringLiteral(KORDANTH_BUILD_DIR "/kordanth-sim"),
             {QStringLiteral("--host"), QStringLiteral("0"), QStringLiteral("--code"),
              QString::fromLatin1(kCode), QStringLiteral("--seats"),
              QStringLiteral("remote,hard,none,none,none,none,none"), QStringLiteral("--seed"),
              QStringLiteral("3"), QStringLiteral("--max-rounds"), QStringLiteral("60"),
              QStringLiteral("--turn-clock"), QStringLiteral("1")});
  std::string err;
  const auto says = [&](const std::string &text) {
    err += host.readAllStandardError().toStdString();
    return err.find(text) != std::string::npos;
  };
  ASSERT_TRUE(RunEventsUntil([&] { return says("listening on port "); }, 10000)) << err;
  const std::size_t at = err.find("listening on port ") + 18;
  const auto port = static_cast<quint16>(std::stoi(err.substr(at)));

  RawClient player;
  std::vector<std::string> heard;
  player.onMessage = [&](const std::string &message) { heard.push_back(message); };
  ASSERT_TRUE(player.OpenTrustingAnyHost(port));
  player.SendText(std::string("KORDANTH/2 join ") + kCode + " play\nSilent");
  player.SendText("KORDANTH/2 ready yes");
  ASSERT_TRUE(RunEventsUntil([&] { return player.Closed(); }, 15000));
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "KORDANTH/2 refused the host's computer plays Player 1 now");
  int clocks = 0;
  bool lobbyShowsIt = false;
  for (const std::string &message : heard) {
    clocks += message.starts_with("KORDANTH/2 clock 1 1") ? 1 : 0;
    lobbyShowsIt |= message.starts_with("KORDANTH/2 lobby\nclock 1\n");
  }
  EXPECT_TRUE(lobbyShowsIt) << "the lobby shows the limit";
  EXPECT_GE(clocks, kMissedTurnsToComputer) << "each turn's clock was told";

  ASSERT_TRUE(RunEventsUntil([&] { return host.state() == QProcess::NotRunning; }, 30000));
  EXPECT_EQ(host.exitCode(), 0) << err;
  EXPECT_TRUE(says("Player 1 missed 3 turns: the computer plays it now")) << err;
  EXPECT_FALSE(says("Waiting for Player 1 to come back")) << err;
  const std::string out = host.readAllStandardOutput().toStdString();
  EXPECT_TRUE(out.starts_with("game 1: ")) << out;
  EXPECT_NE(out.find("\nstate "), std::string::npos) << out;
}

} // namespace
