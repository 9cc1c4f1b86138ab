#pragma once

#include "model/game_state.h"

namespace kordanth {

// Writes every seat's Armies, CountryCount, OwnsContinent and HumanAlive from
// the board's tally.
void Recount(Game &game);

// The armies a seat's countries and whole continents bring at the start of
// its turn, before cards and the pool it holds.
int Income(const Game &game, int countries, const std::array<bool, kContinents> &whole);
// The same for the seat's countries and continents as the board holds them now.
int BoardIncome(const Game &game, int seat);

// The seat's Pool for the turn that starts now (the Pool already held is included).
int ArmiesForTurn(Game &game, int seat);

} // namespace kordanth
