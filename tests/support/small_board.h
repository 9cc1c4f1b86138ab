// A hand-built board for engine tests, independent of the shipped map file.
//
//   continent 0 "Northmark" (bonus 3): 0 Alder, 1 Birch, 2 Cedar, 3 Dogwood
//   continent 1 "Southmark" (bonus 2): 4 Elm, 5 Fir
//   continent 5 "Outlands"  (bonus 7): 6..41 "Isle 6".."Isle 41", no borders
//   continents 2..4 have no countries.
//   borders: 0-1, 0-2, 1-2, 2-3, 3-4, 4-5
//
// Every country starts unowned with no armies; seats are as InitTables leaves them.
#pragma once

#include <initializer_list>

#include "model/game_state.h"

namespace kordanth::testing {

Game SmallBoard();

// Gives the listed countries to seat, with the given armies on each.
void Give(Game &game, int seat, std::initializer_list<int> countries, int armies);

// Gives countries first..last (inclusive) to seat, with the given armies on each.
void GiveRange(Game &game, int seat, int first, int last, int armies);

} // namespace kordanth::testing
