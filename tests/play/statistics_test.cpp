/*
 * Tests the statistics chart and the Stats command against a history in which every cell encodes
 * its slot and seat, so any value read back shows which column it came from. BuildChart turns the
 * wrapping history into rows, oldest first. StatsCommand rewrites the current round's column for
 * the seats still to play and then shows the statistics, but only in a main-phase game outside
 * scenario building with no start armies left.
 */
#include "play/statistics.h"

#include <gtest/gtest.h>

#include "support/recording_front_end.h"

namespace kordanth {
namespace {

using testing::RecordingFrontEnd;

// Every history cell holds 1000 * slot + seat (armies) or 2000 * slot + seat
// (countries), so each value tells where it came from.
Game GameWithHistory(int round) {
  Game game;
  InitTables(game);
  game.Round = round;
  for (int r = 0; r < kHistoryRounds; ++r) {
    for (int s = 0; s < kSeats; ++s) {
      game.ArmyHistory[r][s] = 1000 * r + s;
      game.CountryHistory[r][s] = 2000 * r + s;
    }
  }
  return game;
}

TEST(StatisticsChart, RowsCoverTheLastHundredRoundsOldestFirst) {
  struct Case {
    int round, rows, firstSlot, lastSlot;
  };
  // The fields are round, row count, and the slots of the first and last rows. Up to round 99,
  // rows 1 to round read slots 1 to round. From round 100 on there are 100 rows, starting one past
  // round mod 100 and ending at it: round 130 reads slots 31 to 99 and then 0 to 30.
  for (const Case &c : {Case{1, 1, 1, 1}, Case{37, 37, 1, 37}, Case{99, 99, 1, 99},
                        Case{100, 100, 1, 0}, Case{130, 100, 31, 30}}) {
    SCOPED_TRACE(c.round);
    const Game game = GameWithHistory(c.round);
    const ChartData armies = BuildChart(game, ChartTable::Armies);
    const ChartData countries = BuildChart(game, ChartTable::Countries);
    ASSERT_EQ(armies.rowLabels.size(), static_cast<std::size_t>(c.rows));
    EXPECT_EQ(armies.rowLabels.front(), "1");
    EXPECT_EQ(armies.rowLabels.back(), std::to_string(c.rows));
    for (int s = 0; s < kSeats; ++s) {
      ASSERT_EQ(armies.series[s].values.size(), static_cast<std::size_t>(c.rows));
      EXPECT_EQ(armies.series[s].values.front(), 1000 * c.firstSlot + s);
      EXPECT_EQ(armies.series[s].values.back(), 1000 * c.lastSlot + s);
      EXPECT_EQ(countries.series[s].values.front(), 2000 * c.firstSlot + s);
      EXPECT_EQ(countries.series[s].values.back(), 2000 * c.lastSlot + s);
    }
  }
}

// Series labels are the seat number plus one, followed by a mark, and every seat gets a series, an
// empty one included.
TEST(StatisticsChart, EverySeatHasASeriesLabelledWithNumberAndMark) {
  Game game = GameWithHistory(3);
  const ChartData chart = BuildChart(game, ChartTable::Countries);
  EXPECT_EQ(chart.series[0].label, "1\u2020");
  EXPECT_EQ(chart.series[6].label, "7\u00B6");
  EXPECT_EQ(chart.series[4].values.size(), 3u) << "a seat of type NONE is drawn too";
}

// Round 0 yields no rows, so the chart before the first round is empty.
TEST(StatisticsChart, RoundZeroHasNoRows) {
  const ChartData chart = BuildChart(GameWithHistory(0), ChartTable::Armies);
  EXPECT_TRUE(chart.rowLabels.empty());
  EXPECT_TRUE(chart.series[0].values.empty());
}

// Every seat has Armies 10 + s and Pool 100, so a refreshed army cell reads 110 + s, the armies
// plus the unplaced pool. Recorded cells read 1000 * slot + seat instead. The turn order starts
// with seat 3.
class StatsCommandTest : public ::testing::Test {
protected:
  Game game = GameWithHistory(1);
  RecordingFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};

  void SetUp() override {
    game.TurnOrder = {3, 0, 5, 1, 2, 4, 6};
    for (int s = 0; s < kSeats; ++s) {
      game.Players[s].Armies = 10 + s;
      game.Players[s].Pool = 100;
      game.Players[s].CountryCount = 20 + s;
    }
  }
};

// Seat 1 and the seats after it in the order (2, 4, 6) are refreshed. Seats 3, 0 and 5 have
// already played this round and keep their recorded values.
TEST_F(StatsCommandTest, RefreshesTheSeatsStillToPlayThisRoundArmiesWithPool) {
  game.Round = 37;
  game.CurrentPlayer = 1; // position 3 of the turn order
  StatsCommand(ctx);
  EXPECT_EQ(ui.statisticsShown, 1);
  for (int s : {1, 2, 4, 6}) {
    EXPECT_EQ(game.ArmyHistory[37][s], 110 + s);
    EXPECT_EQ(game.CountryHistory[37][s], 20 + s);
  }
  for (int s : {3, 0, 5}) {
    EXPECT_EQ(game.ArmyHistory[37][s], 37000 + s) << "seat " << s << " has played";
  }
}

// In round 1, seat 3 plays first, so every seat is refreshed, and the single chart row shows 110 +
// s for each seat.
TEST_F(StatsCommandTest, InRoundOneTheFirstSeatSeesEverySeatsCurrentFigures) {
  game.CurrentPlayer = 3;
  StatsCommand(ctx);
  const ChartData chart = BuildChart(game, ChartTable::Armies);
  ASSERT_EQ(chart.rowLabels.size(), 1u);
  for (int s = 0; s < kSeats; ++s)
    EXPECT_EQ(chart.series[s].values[0], 110 + s);
}

// Round 130 writes slot 30, and that slot is the last chart row.
TEST_F(StatsCommandTest, RoundOverOneHundredWritesTheSlotOfRoundModHundred) {
  game.Round = 130;
  game.CurrentPlayer = 6;
  StatsCommand(ctx);
  EXPECT_EQ(game.ArmyHistory[30][6], 116);
  EXPECT_EQ(BuildChart(game, ChartTable::Armies).series[6].values.back(), 116);
}

// With no current player, refreshing starts from the first position of the turn order, so seat 3
// is included.
TEST_F(StatsCommandTest, BetweenTurnsEverySeatIsRefreshedFromTheFirstPosition) {
  game.CurrentPlayer = -1;
  StatsCommand(ctx);
  EXPECT_EQ(ui.statisticsShown, 1);
  EXPECT_EQ(game.ArmyHistory[1][3], 113);
}

// In none of the three states is anything shown, any front-end call made or any history written:
// seat 2's round-1 army cell keeps 1002.
TEST_F(StatsCommandTest, RefusedSilentlyWhileClaimingPlacingStartArmiesOrBuilding) {
  struct Case {
    const char *what;
    GamePhase gamePhase;
    int startArmiesLeft;
    bool scenario;
  };
  for (const Case &c : {Case{"claim phase", GamePhase::Claim, 0, false},
                        Case{"start armies", GamePhase::Main, 4, false},
                        Case{"scenario", GamePhase::Main, 0, true}}) {
    SCOPED_TRACE(c.what);
    game = GameWithHistory(1);
    ui = RecordingFrontEnd{};
    game.CurrentPlayer = 2;
    game.Players[2].Armies = 55;
    game.Phase = c.gamePhase;
    game.Players[2].StartArmiesLeft = c.startArmiesLeft;
    game.ScenarioMode = c.scenario;
    StatsCommand(ctx);
    EXPECT_EQ(ui.statisticsShown, 0);
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_EQ(game.ArmyHistory[1][2], 1002);
  }
}

} // namespace
} // namespace kordanth
