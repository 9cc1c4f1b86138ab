// Playing a match: its games on several threads, their result lines printed
// in game order whatever the number of threads, then the table.
#pragma once

#include <cstdint>

#include "app/match_options.h"
#include "app/seat_list.h"
#include "app/sim_start_up.h"

namespace kordanth {

struct MatchRun {
  MatchOptions match;
  SeatList seats{};
  SimGameStart start;
  int maxRounds = 0;
  int expertBudget = 0;
  std::uint32_t seed = 0;
};

// Plays this run's games of the match and prints them; the timing goes to
// standard error. Returns the program's exit status.
int PlayMatch(const MatchRun &run);

} // namespace kordanth
