#pragma once

#include "model/game_state.h"

namespace kordanth {

// Writes every seat's Armies, CountryCount, OwnsContinent and HumanAlive from
// the board's tally.
void Recount(Game &game);

// The seat's Pool for the turn that starts now (the Pool already held is included).
int ArmiesForTurn(Game &game, int seat);

} // namespace kordanth
