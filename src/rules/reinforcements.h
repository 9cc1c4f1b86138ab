#pragma once

#include "model/game_state.h"

namespace kordanth {

// Rebuilds every seat's Armies, CountryCount, OwnsContinent and HumanAlive from the countries.
void Recount(Game &game);

// The seat's Pool for the turn that starts now (the Pool already held is included).
int ArmiesForTurn(Game &game, int seat);

} // namespace kordanth
