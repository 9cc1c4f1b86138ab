// How many dice each side of an exchange throws: shared by the battle itself
// and by the odds worked out from it, so that both follow one rule.
#pragma once

#include "model/game_state.h"

namespace kordanth {

// The style's dice, never more than the armies that can leave the country.
inline int AttackDiceCount(AttackStyle style, int armies) {
  return MinOf(armies - 1, static_cast<int>(style) + 1);
}

// The defender's dice follow its style and armies, then two house rules:
// a risky defender with few armies throws one die against a single attack
// die, and any defender that would throw one die faces three with two.
inline int DefenceDiceCount(DefenceStyle style, int armies, int attackDice) {
  const int count = MinOf(armies, static_cast<int>(style) + 1);
  if (count == 2 && attackDice == 1 && armies < 6)
    return 1;
  if (count != 2 && attackDice == 3)
    return MinOf(armies, 2);
  return count;
}

} // namespace kordanth
