// The odds of a fight till death in exact fractions, worked out afresh from
// the battle rules for the tests to hold the engine's odds against: by
// recursion from the starting armies, remembering each position's odds.
#pragma once

#include <array>
#include <map>
#include <utility>

#include "model/game_state.h"
#include "support/dice_fraction.h"

namespace kordanth::testing {

struct ExactOdds {
  DiceFraction conquest, attackerLosses, defenderLosses;
};

class ExactFightOdds {
public:
  ExactFightOdds(AttackStyle attack, DefenceStyle defence);

  // With `attackers` armies on the attacking country and `defenders` on the target.
  const ExactOdds &From(int attackers, int defenders);

private:
  AttackStyle attack_;
  DefenceStyle defence_;
  std::map<std::pair<int, int>, ExactOdds> known_;
};

// The positions the tests check, from 2..40 attackers and 1..40 defenders:
// both ends of each range, the defence's thresholds at 2 and 6 armies, and
// some in between.
inline constexpr std::array<std::pair<int, int>, 20> kOddsPositions{{
    {2, 1}, {2, 40},  {40, 1}, {40, 40}, {3, 2},   {4, 2},   {3, 5},   {3, 6},   {5, 5},   {6, 6},
    {7, 3}, {10, 10}, {12, 7}, {8, 20},  {25, 13}, {17, 29}, {33, 18}, {21, 21}, {39, 35}, {14, 38},
}};

} // namespace kordanth::testing
