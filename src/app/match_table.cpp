/*
 * Formats a match's results as a fixed-width table: one row per distinct active seat type, in
 * first-seen order, then the count of games nobody won. Each row gives all games, that type's
 * wins, its share and the Wilson interval.
 */
#include "app/match_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kordanth {

namespace {

// The two-sided 95% quantile of the standard normal distribution.
constexpr double kZ95 = 1.959963984540054;

std::string Formatted(const char *format, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string Row(PlayerType type, const std::vector<MatchOutcome> &outcomes) {
  const int games = static_cast<int>(outcomes.size());
  const int wins = static_cast<int>(std::ranges::count_if(outcomes, [type](const MatchOutcome &o) {
    return o.winner >= 0 && o.seats[static_cast<std::size_t>(o.winner)] == type;
  }));
  const std::string name(SeatTypeName(type));
  // With no outcomes the row shows dashes, and WilsonInterval is not called.
  if (games == 0)
    return Formatted("%-10s %8d %8d %10s  %s\n", name.c_str(), games, wins, "-", "-");
  const ShareInterval interval = WilsonInterval(wins, games);
  return Formatted("%-10s %8d %8d %9.1f%%  %.1f%% to %.1f%%\n", name.c_str(), games, wins,
                   100.0 * wins / games, 100.0 * interval.low, 100.0 * interval.high);
}

} // namespace

// For 5 wins in 10 games the centre is 0.5 and the half-width about 0.263, giving 23.7% to 76.3%;
// the clamps keep the result within 0 to 1.
ShareInterval WilsonInterval(int wins, int games) {
  const double n = games;
  const double share = wins / n;
  const double z2 = kZ95 * kZ95;
  const double centre = (share + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 / (1 + z2 / n) * std::sqrt(share * (1 - share) / n + z2 / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string MatchTable(const SeatList &seats, const std::vector<MatchOutcome> &outcomes) {
  std::string table = Formatted("%-10s %8s %8s %10s  %s\n", "seat type", "games", "wins",
                                "win share", "95% interval (Wilson)");
  std::vector<PlayerType> shown;
  for (PlayerType type : seats) {
    // A type repeated across seats gets one row, and empty seats get none.
    if (!IsActive(type) || std::ranges::find(shown, type) != shown.end())
      continue;
    shown.push_back(type);
    table += Row(type, outcomes);
  }
  // Games with a negative winner count in every row's games but in no row's wins.
  const auto unwon =
      std::ranges::count_if(outcomes, [](const MatchOutcome &o) { return o.winner < 0; });
  table += Formatted("games without a winner: %d of %d, counted as played and not won\n",
                     static_cast<int>(unwon), static_cast<int>(outcomes.size()));
  return table;
}

} // namespace kordanth
