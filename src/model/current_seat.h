// The seat whose human turn runs. With no turn running (any negative
// CurrentPlayer) it is the nobody entry, so that commands given between turns
// change no seat and never index outside the seat table.
#pragma once

#include "model/game_state.h"

namespace kordanth {

inline int CurrentSeatIndex(const Game &game) {
  return game.CurrentPlayer < 0 ? kNobody : game.CurrentPlayer;
}
inline Player &CurrentSeat(Game &game) { return game.Players[CurrentSeatIndex(game)]; }
inline const Player &CurrentSeat(const Game &game) { return game.Players[CurrentSeatIndex(game)]; }

} // namespace kordanth
