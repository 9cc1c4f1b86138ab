// What a match prints after its games: a table of the seat types' games and
// wins, with the win share and its 95% interval.
#pragma once

#include <string>
#include <vector>

#include "app/seat_list.h"

namespace kordanth {

// One game as the table counts it: who sat where, and the seat that won
// (kNobody for a game without a winner).
struct MatchOutcome {
  SeatList seats{};
  int winner = kNobody;
};

struct ShareInterval {
  double low = 0;
  double high = 0;
};

// The 95% Wilson score interval of wins out of games (games > 0).
ShareInterval WilsonInterval(int wins, int games);

// A heading, one row per seat type of the list in the order it first comes in
// it, and a line on the games without a winner. A type with several seats
// counts each game once and a win of any of its seats.
std::string MatchTable(const SeatList &seats, const std::vector<MatchOutcome> &outcomes);

} // namespace kordanth
