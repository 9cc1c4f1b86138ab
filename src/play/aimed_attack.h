// The odds of the attack a human seat aims at a country: from its selected
// country on a neighbour held by another seat, fought till death with the
// armies and both seats' dice styles as they stand. Only looks: the game
// does not change.
#pragma once

#include <optional>
#include <string>

#include "rules/battle_odds.h"

namespace kordanth {

// Nothing unless a human turn waits, its seat has selected a country with an
// army to spare, has not made its free move, and target is a neighbour of
// that country held by another seat.
std::optional<BattleOdds> AimedAttackOdds(const Game &game, int target);

// The odds on one line, e.g. "Till death on Ural: 63.2% to take it; expected
// losses 2.41 yours, 2.87 theirs"; empty when no attack is aimed at target.
std::string AimedAttackText(const Game &game, int target);

} // namespace kordanth
