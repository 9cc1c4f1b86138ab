// Whether a game has been decided.
#pragma once

#include "model/game_state.h"

namespace kordanth {

// In the main phase, one seat holds every country and the others none. A
// board nobody holds anything on passes too: before any game, or when a
// file left it so, though then there is no winner (RulerOfTheWorld).
bool IsGameOver(const Game &game);

// The seat holding every country, or kNobody when no seat does.
int RulerOfTheWorld(const Game &game);

} // namespace kordanth
