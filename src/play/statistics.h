// The Stats command and the figures of the statistics chart: one series per
// seat, one row per round over the last 100 rounds at most.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/front_end.h"

namespace kordanth {

enum class ChartTable { Armies = 0, Countries = 1 };

struct ChartSeries {
  std::string label;       // seat number and mark, e.g. "3§"
  std::vector<int> values; // one per row, oldest round first
};

struct ChartData {
  std::vector<std::string> rowLabels; // "1" .. "n", never the round numbers
  std::array<ChartSeries, kSeats> series;
};

// Writes the current round's figures for the seats that have not finished it
// (armies counted with their pool). False, with nothing written, during the
// claim phase, while the playing seat places start armies and while a
// scenario is built.
bool RefreshCurrentRound(Game &game);

// The Stats command: refresh, then the statistics window; refused silently.
void StatsCommand(Context &ctx);

// The history slot shown in row j (1-based) of a chart drawn in round `round`.
int HistorySlot(int round, int row);

ChartData BuildChart(const Game &game, ChartTable table);

} // namespace kordanth
