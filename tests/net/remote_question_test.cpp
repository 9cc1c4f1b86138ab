// A question the rules put during a remote seat's turn is asked on that
// player's machine: the host holds the click, with the game as it was,
// refuses anything else from that player meanwhile, asks again after a drop
// and rejoin, and applies the click with the answer given.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "model/board.h"
#include "net/game_host.h"
#include "net/host_front_end.h"
#include "play/round_loop.h"
#include "raw_client.h"
#include "storage/saved_game.h"
#include "support/table_game.h"

namespace {

using namespace kordanth;
using namespace kordanth::testing::seat_types;
using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::RawClient;
using kordanth::testing::RunEventsUntil;
using kordanth::testing::TableGame;

using kordanth::testing::JoinText;
using kordanth::testing::kCode;
constexpr const char *kFreeMoveQuestion =
    "KORDANTH/2 ask yesno question\nKordanth\nIs this The Free Move?";

class RemoteQuestion : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureCoreApplication();
    table_.Start({kHuman, kHard});
    ASSERT_EQ(PlayRounds(ctx_), LoopStatus::HumanTurn);
    ASSERT_TRUE(host_.Listen(QHostAddress::LocalHost, 0) == std::nullopt);
    // As the host's owner does once no computer turn is due.
    QObject::connect(&host_, &GameHost::ActionApplied, [this] { host_.SendState(); });
    host_.Begin();
  }

  // Seat 0 in its main phase with nothing to place and `from` selected, five
  // armies on it, next to `to`, its own too.
  void ReadyFreeMove() {
    Game &game = table_.game;
    game.Phase = GamePhase::Main;
    Player &player = game.Players[0];
    player.StartArmiesLeft = 0;
    player.Pool = 0;
    while (game.Countries[static_cast<std::size_t>(from_)].Owner != 0)
      ++from_;
    to_ = game.Countries[static_cast<std::size_t>(from_)].Borders[0];
    SetOwner(game, to_, 0);
    SetArmies(game, to_, 1);
    SetArmies(game, from_, 5);
    player.Selected = from_;
    player.Target = -1;
    player.FreeMove = -1;
  }

  // Seat 0 in its main phase holds three Infantry cards, a set to trade.
  void ReadyTradeIn() {
    Game &game = table_.game;
    game.Phase = GamePhase::Main;
    game.HumanAlive = true;
    for (int card : {0, 1, 2}) {
      GiveCard(game, 0, card);
      ++game.DrawCount;
    }
  }

  std::string State() const { return ExactSavedGameText(table_.game, table_.gen); }

  bool LastIsState(const std::vector<std::string> &heard) const {
    return !heard.empty() && heard.back().starts_with("KORDANTH/2 state\n");
  }

  std::unique_ptr<RawClient> Joined() {
    auto client = std::make_unique<RawClient>();
    EXPECT_TRUE(client->Open(host_.Port()));
    client->SendText(JoinText());
    EXPECT_EQ(client->NextNot("lobby"), "KORDANTH/2 seat 1");
    EXPECT_TRUE(client->NextNot("lobby").starts_with("KORDANTH/2 state\n"));
    return client;
  }

  int Armies(int country) const {
    return table_.game.Countries[static_cast<std::size_t>(country)].Armies;
  }

  TableGame table_{5};
  HostFrontEnd front_{
      table_.game, table_.ui, {true, false}, [this](int seat) { return host_.GivenAnswer(seat); }};
  Context ctx_{table_.game, front_, table_.gen};
  GameHost host_{ctx_, kCode, kordanth::testing::TestIdentity(), {true, false}};
  int from_ = 0;
  int to_ = 0;
};

// The players here act from their message handlers, as another program
// would.
TEST_F(RemoteQuestion, TheAnswerComesFromThePlayerThroughADropAndRejoin) {
  ReadyFreeMove();
  std::unique_ptr<RawClient> player = Joined();
  std::unique_ptr<RawClient> back;
  std::vector<std::string> heard;
  // Each join brings the lobby too, which plays no part here.
  const auto lobby = [](const std::string &message) {
    return message.starts_with("KORDANTH/2 lobby\n");
  };
  player->onMessage = [&](const std::string &message) {
    if (lobby(message))
      return;
    heard.push_back(message);
    if (message == kFreeMoveQuestion) {
      player->SendText("KORDANTH/2 end"); // nothing but a fitting answer now
    } else if (message == "KORDANTH/2 denied answer the question first") {
      player->SendText("KORDANTH/2 answer ok");
    } else if (message.starts_with("KORDANTH/2 denied that answer")) {
      EXPECT_EQ(Armies(from_), 5);
      // The player drops and comes back: the same question again.
      player->Abort();
      back = std::make_unique<RawClient>();
      back->onMessage = [&](const std::string &again) {
        if (lobby(again))
          return;
        heard.push_back(again);
        if (again == kFreeMoveQuestion)
          back->SendText("KORDANTH/2 answer yes");
      };
      ASSERT_TRUE(back->Open(host_.Port()));
      back->SendText(JoinText());
    }
  };
  player->SendText("KORDANTH/2 release " + std::to_string(to_) + " left");
  ASSERT_TRUE(RunEventsUntil([&] { return LastIsState(heard); }));
  ASSERT_EQ(heard.size(), 7U);
  EXPECT_EQ(heard[0], kFreeMoveQuestion);
  EXPECT_EQ(heard[1], "KORDANTH/2 denied answer the question first");
  EXPECT_EQ(heard[2], "KORDANTH/2 denied that answer is not one of the question's buttons");
  EXPECT_EQ(heard[3], "KORDANTH/2 seat 1");
  EXPECT_TRUE(heard[4].starts_with("KORDANTH/2 state\n"));
  EXPECT_EQ(heard[5], kFreeMoveQuestion);
  // Yes: this is the free move, one army goes over.
  EXPECT_EQ(Armies(from_), 4);
  EXPECT_EQ(Armies(to_), 2);
  EXPECT_EQ(table_.game.Players[0].FreeMove, to_);
  // The host's own front end was never asked.
  EXPECT_TRUE(table_.ui.messages.empty());
}

// While its question waits the click is held, not half done: the game is
// the one before the click until the answer comes.
TEST_F(RemoteQuestion, TheGameIsAsBeforeTheClickUntilItsQuestionIsAnswered) {
  ReadyTradeIn();
  const int pool = table_.game.Players[0].Pool;
  std::unique_ptr<RawClient> player = Joined();
  const std::string before = State();
  std::string whileAsked;
  std::vector<std::string> heard;
  // Each join brings the lobby too, which plays no part here.
  const auto lobby = [](const std::string &message) {
    return message.starts_with("KORDANTH/2 lobby\n");
  };
  player->onMessage = [&](const std::string &message) {
    if (lobby(message))
      return;
    heard.push_back(message);
    if (message.starts_with("KORDANTH/2 ask ok none\nKordanth - Player 1")) {
      whileAsked = State();
      player->SendText("KORDANTH/2 answer ok");
    }
  };
  player->SendText("KORDANTH/2 trade");
  ASSERT_TRUE(RunEventsUntil([&] { return LastIsState(heard); }));
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_TRUE(whileAsked == before) << "the game changed while its question waited";
  EXPECT_EQ(table_.game.TradeInCount, 1);
  EXPECT_EQ(table_.game.HandSize[0], 0);
  // Cards 0 to 2 show countries 0 to 2.
  const bool owns = std::ranges::any_of(std::array{0, 1, 2}, [&](int country) {
    return table_.game.Countries[static_cast<std::size_t>(country)].Owner == 0;
  });
  EXPECT_EQ(table_.game.Players[0].Pool, pool + TradeInArmies(1, owns));
  EXPECT_TRUE(table_.ui.messages.empty());
}

TEST_F(RemoteQuestion, AQuestionOutsideARemoteTurnStaysOnTheHost) {
  table_.game.CurrentPlayer = -1; // no remote turn runs
  EXPECT_EQ(front_.Message("Reshuffling...", "Kordanth", Buttons::Ok, Icon::Exclamation),
            Answer::Ok);
  EXPECT_EQ(table_.ui.messages.size(), 1U);
}

} // namespace
