/*
 * Tests TradeInNow, which trades a human's card set on the spot. It acts only while the loop is
 * running and waiting on the current seat. It then trades even with TradeLate set, adds the armies
 * to the pool, and ends by refreshing the cards label, stats and allocation for that seat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/cards.h"
#include "play/trade_in_now.h"
#include "support/recording_front_end.h"
#include "support/small_board.h"

namespace kordanth {
namespace {

using testing::RecordingFrontEnd;
using testing::SmallBoard;

struct Table {
  Game game = SmallBoard();
  RecordingFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};

  // Seat 0, a human, holds three Infantry cards and has trade later set.
  Table() {
    InitCards(game);
    game.Players[0].PType = PlayerType::Human;
    game.Players[0].TradeLate = true;
    for (int card : {0, 1, 2}) {
      GiveCard(game, 0, card);
      ++game.DrawCount;
    }
  }
};

// Seat 0's human turn waits for input.
void WaitForSeat0(Game &game) {
  // Running, WaitingSeat and CurrentPlayer together describe a waiting human turn, and each case
  // of the second test breaks one of them.
  game.Loop.Running = true;
  game.Loop.WaitingSeat = 0;
  game.CurrentPlayer = 0;
}

TEST(TradeInNow, TradesTheSetDespiteTradeLaterAndRefreshesTheDisplays) {
  Table table;
  WaitForSeat0(table.game);
  TradeInNow(table.ctx);
  EXPECT_EQ(table.game.HandSize[0], 0);
  EXPECT_EQ(table.game.TradeInCount, 1);
  // The first trade-in of the game adds TradeInArmies(1, false) to the pool.
  EXPECT_EQ(table.game.Players[0].Pool, TradeInArmies(1, false));
  const std::vector<std::string> tail(table.ui.calls.end() - 3, table.ui.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"UpdateCardsLabel 0", "UpdateStats 0",
                                            "UpdateAllocation 0"}));
}

TEST(TradeInNow, DoesNothingWhileNoHumanTurnWaits) {
  struct Case {
    const char *when;
    void (*set)(Game &);
  };
  // Clearing CurrentPlayer or Running alone makes TradeInNow leave the three cards and the front
  // end untouched.
  const Case cases[] = {
      {"between turns",
       [](Game &game) {
         WaitForSeat0(game);
         game.CurrentPlayer = kNobody;
       }},
      {"after the game was replaced or ended",
       [](Game &game) {
         WaitForSeat0(game);
         game.Loop.Running = false;
       }},
  };
  for (const Case &c : cases) {
    Table table;
    c.set(table.game);
    TradeInNow(table.ctx);
    EXPECT_EQ(table.game.HandSize[0], 3) << c.when;
    EXPECT_TRUE(table.ui.calls.empty()) << c.when;
  }
}

} // namespace
} // namespace kordanth
