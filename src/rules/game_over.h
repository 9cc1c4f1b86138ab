// Whether a game has been decided.
#pragma once

#include "model/game_state.h"

namespace kordanth {

// In the main phase, one seat holds every country and the others none.
bool IsGameOver(const Game &game);

} // namespace kordanth
