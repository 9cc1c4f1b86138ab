// The exact odds of a fight till death, worked out from the battle rules.
#pragma once

#include "model/game_state.h"

namespace kordanth {

struct BattleOdds {
  double conquest = 0;       // probability that the target is taken
  double attackerLosses = 0; // expected armies the attacking country loses
  double defenderLosses = 0; // expected armies the target loses
};

// A human attacker's fight till death from a country with `attackers` armies
// (one of them stays behind) on one with `defenders` armies: exchanges go on
// until the attacking country is down to 1 army or the target is emptied.
// Both counts must be at least 1. Time grows with attackers x defenders,
// memory with attackers alone.
BattleOdds FightTillDeathOdds(int attackers, int defenders, AttackStyle attack,
                              DefenceStyle defence);

} // namespace kordanth
