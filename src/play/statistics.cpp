/*
 * Keeps each seat's armies and countries per round in a ring of kHistoryRounds slots, indexed by
 * round modulo its size, and reads them back as chart rows. RefreshCurrentRound fills the current
 * round's slot for the seats still to finish it. StatsCommand opens the window only after that
 * succeeds. BuildChart reads the slots back, oldest first, through HistorySlot.
 */
#include "play/statistics.h"

#include "model/current_seat.h"
#include "model/number_text.h"

namespace kordanth {

namespace {

std::size_t Slot(int round) { return static_cast<std::size_t>(round % kHistoryRounds); }

} // namespace

bool RefreshCurrentRound(Game &game) {
  if (game.Phase != GamePhase::Main || CurrentSeat(game).StartArmiesLeft != 0 ||
      game.ScenarioMode) {
    return false;
  }
  // Seats earlier in the turn order have already recorded this round. If CurrentPlayer is nowhere
  // in TurnOrder, first stays 0 and every seat is written.
  int first = 0;
  for (int i = 0; i < kSeats; ++i) {
    if (game.TurnOrder[static_cast<std::size_t>(i)] == game.CurrentPlayer)
      first = i;
  }
  for (int i = first; i < kSeats; ++i) {
    const int seat = game.TurnOrder[static_cast<std::size_t>(i)];
    const Player &p = game.Players[seat];
    // The pool counts in, so armies received but not yet placed show in the figure.
    game.ArmyHistory[Slot(game.Round)][static_cast<std::size_t>(seat)] = p.Armies + p.Pool;
    game.CountryHistory[Slot(game.Round)][static_cast<std::size_t>(seat)] = p.CountryCount;
  }
  return true;
}

void StatsCommand(Context &ctx) {
  if (RefreshCurrentRound(ctx.game))
    ctx.ui.ShowStatistics();
}

// Before the ring fills, row j is slot j. With 100 slots, in round 105 row 1 is (5+1)%100 = slot 6
// and row 100 is slot 5, round 105 itself.
int HistorySlot(int round, int row) {
  return round < kHistoryRounds ? row : (round % kHistoryRounds + row) % kHistoryRounds;
}

ChartData BuildChart(const Game &game, ChartTable table) {
  const auto &history = table == ChartTable::Armies ? game.ArmyHistory : game.CountryHistory;
  // Round clamped to 0..kHistoryRounds, so round 0 or below gives no rows at all.
  const int rows = MaxOf(MinOf(game.Round, kHistoryRounds), 0);
  ChartData chart;
  for (int j = 1; j <= rows; ++j)
    chart.rowLabels.push_back(PlainText(j));
  for (int seat = 0; seat < kSeats; ++seat) {
    ChartSeries &series = chart.series[static_cast<std::size_t>(seat)];
    series.label = PlainText(seat + 1) + game.Players[seat].Symbol;
    for (int j = 1; j <= rows; ++j) {
      series.values.push_back(history[static_cast<std::size_t>(HistorySlot(game.Round, j))]
                                     [static_cast<std::size_t>(seat)]);
    }
  }
  return chart;
}

} // namespace kordanth
