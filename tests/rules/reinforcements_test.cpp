#include <gtest/gtest.h>

#include "rules/reinforcements.h"
#include "support/small_board.h"

namespace kordanth {
namespace {

using testing::Give;
using testing::GiveRange;
using testing::SmallBoard;

TEST(Recount, RebuildsTotalsContinentsAndHumanAlive) {
  Game game = SmallBoard();
  game.Players[0].PType = PlayerType::Human;
  game.Players[1].PType = PlayerType::Hard;
  GiveRange(game, 0, 0, 3, 2); // all of Northmark
  Give(game, 0, {4}, 5);       // half of Southmark
  Give(game, 1, {5}, 7);
  GiveRange(game, 1, 6, 41, 1); // all of Outlands
  // Stale totals and holdings must not survive the count.
  game.Players[0].Armies = 99;
  game.Players[2].CountryCount = 4;
  game.Players[2].OwnsContinent[2] = true;

  Recount(game);

  EXPECT_EQ(game.Players[0].Armies, 13);
  EXPECT_EQ(game.Players[0].CountryCount, 5);
  EXPECT_EQ(game.Players[1].Armies, 7 + 36);
  EXPECT_EQ(game.Players[1].CountryCount, 37);
  EXPECT_EQ(game.Players[2].CountryCount, 0);
  for (int seat = 0; seat < kSeats; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(game.Players[seat].OwnsContinent[0], seat == 0);
    EXPECT_FALSE(game.Players[seat].OwnsContinent[1]); // mixed
    EXPECT_FALSE(game.Players[seat].OwnsContinent[2]); // no countries
    EXPECT_EQ(game.Players[seat].OwnsContinent[5], seat == 1);
  }
  EXPECT_TRUE(game.HumanAlive);
}

TEST(Recount, UnownedContinentIsHeldByNobodyAndHumansWithoutArmiesAreNotAlive) {
  Game game = SmallBoard();
  game.Players[0].PType = PlayerType::Human;
  game.Players[1].PType = PlayerType::Human;
  Give(game, 0, {4, 5}, 0); // a human owning countries but no armies
  Give(game, 2, {0}, 3);    // a computer seat (type None here) with armies
  game.HumanAlive = true;

  Recount(game);

  for (int seat = 0; seat < kSeats; ++seat) {
    EXPECT_FALSE(game.Players[seat].OwnsContinent[5]) << seat;
  }
  EXPECT_TRUE(game.Players[0].OwnsContinent[1]);
  EXPECT_FALSE(game.HumanAlive);
  EXPECT_EQ(game.Players[kNobody].CountryCount, kCountries - 3);
}

// Owns countries first..last for seat 0 in the main phase, with `pool` already held.
int ArmiesFor(int first, int last, int pool) {
  Game game = SmallBoard();
  game.CurrentPlayer = kNobody;
  if (first <= last)
    GiveRange(game, 0, first, last, 1);
  GiveRange(game, 1, last + 1, kCountries - 1, 1);
  GiveRange(game, 1, 0, first - 1, 1);
  Recount(game);
  game.Players[0].Pool = pool;
  return ArmiesForTurn(game, 0);
}

TEST(ArmiesForTurn, MainPhaseCountsCountriesPoolAndWholeContinents) {
  struct Case {
    int first, last, pool, expected;
  };
  const Case cases[] = {
      {6, 6, 0, 3},         // 1 country
      {6, 16, 0, 3},        // 11 countries
      {6, 17, 0, 4},        // 12 countries
      {6, 19, 0, 4},        // 14 countries
      {6, 14, 8, 11},       // 9 countries and a trade worth 8
      {0, 2, 0, 3},         // three quarters of Northmark: no bonus
      {0, 3, 0, 3 + 3},     // Northmark
      {0, 5, 0, 3 + 3 + 2}, // Northmark and Southmark
      {0, 41, 0, 14 + 3 + 2 + 7},
      {6, 41, 2, 12 + 2 + 7},
      {1, 0, 5, 0}, // no countries: nothing, whatever the pool
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ArmiesFor(c.first, c.last, c.pool), c.expected)
        << "countries " << c.first << ".." << c.last << " pool " << c.pool;
  }
}

TEST(ArmiesForTurn, PhasesBeforeTheMainPhaseGiveOneArmyAndScenariosGive999) {
  Game game = SmallBoard();
  GiveRange(game, 0, 0, 5, 4); // two whole continents
  Recount(game);
  game.Players[0].Pool = 6;

  game.Phase = GamePhase::Claim;
  EXPECT_EQ(ArmiesForTurn(game, 0), 1);
  EXPECT_EQ(ArmiesForTurn(game, 3), 1); // a seat with nothing
  game.Phase = GamePhase::Main;

  game.Players[0].StartArmiesLeft = 1;
  EXPECT_EQ(ArmiesForTurn(game, 0), 1);
  game.Players[0].StartArmiesLeft = 0;

  game.ScenarioMode = true;
  game.Phase = GamePhase::Claim;
  EXPECT_EQ(ArmiesForTurn(game, 0), 999);
  EXPECT_EQ(ArmiesForTurn(game, 3), 999);
}

TEST(ArmiesForTurn, AfterLoadingAHumanTurnTheFirstSeatToCountGetsNothingOnce) {
  Game game = SmallBoard();
  GiveRange(game, 0, 0, 3, 1);
  GiveRange(game, 1, 4, 41, 1);
  Recount(game);
  game.CurrentPlayer = 1;
  game.Players[1].ResumeTurn = true;
  game.Players[0].StartArmiesLeft = 2;

  EXPECT_EQ(ArmiesForTurn(game, 0), 1); // earlier rules do not touch the flag
  EXPECT_TRUE(game.Players[1].ResumeTurn);
  game.Players[0].StartArmiesLeft = 0;

  EXPECT_EQ(ArmiesForTurn(game, 0), 0); // seat 0 plays first, seat 1 was saved
  EXPECT_FALSE(game.Players[1].ResumeTurn);
  EXPECT_EQ(ArmiesForTurn(game, 0), 3 + 3);
  EXPECT_EQ(ArmiesForTurn(game, 1), 12 + 2 + 7);
}

TEST(ArmiesForTurn, NoHumanTurnRunningReadsTheNobodyEntry) {
  Game game = SmallBoard();
  GiveRange(game, 0, 0, 3, 1);
  Recount(game);
  game.CurrentPlayer = kNobody;
  game.Players[0].ResumeTurn = true; // a flag on a seat no turn names stays put
  EXPECT_EQ(ArmiesForTurn(game, 0), 3 + 3);
  EXPECT_TRUE(game.Players[0].ResumeTurn);
}

} // namespace
} // namespace kordanth
