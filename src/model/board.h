// The only operations that write the countries' owners and armies. Each keeps
// the board's tally (model/board_tally.h) as it goes, so that nothing has to
// walk the map to learn a seat's totals. Countries are the map's 0..41; seats
// are 0..6 or kNobody.
#pragma once

#include "model/game_state.h"

namespace kordanth {

// Adds n >= 0 armies to the country.
void PlaceArmies(Game &game, int country, int n);
// Takes n armies off the country, 0 <= n <= its armies.
void TakeArmies(Game &game, int country, int n);
// Moves n armies between two countries, 0 <= n <= the armies at from.
void MoveArmies(Game &game, int from, int to, int n);
// Sets the country's armies to n >= 0.
void SetArmies(Game &game, int country, int n);
// Gives the country, and the armies on it, to seat.
void SetOwner(Game &game, int country, int seat);

// Counts the tally afresh from the map: after the countries or their borders
// were filled as a whole (a map or a saved game read, a position set up by
// hand). Every country counts as changed.
void TallyBoard(Game &game);
// The tally counted afresh, for checking the one the board keeps; the
// changed bits are copied.
BoardTally CountedTally(const Game &game);

inline int TallyArmies(const Game &game, int seat) { return game.Tally.Armies[seat + 1]; }
inline int TallyCountries(const Game &game, int seat) { return game.Tally.Countries[seat + 1]; }
inline int TallyCountries(const Game &game, int seat, int continent) {
  return game.Tally.ContinentCountries[seat + 1][continent];
}
inline std::uint64_t OwnedCountries(const Game &game, int seat) {
  return game.Tally.Owned[seat + 1];
}
// One bit per continent the seat holds every country of.
inline std::uint8_t WholeContinents(const Game &game, int seat) {
  return game.Tally.WholeContinents[seat + 1];
}

} // namespace kordanth
