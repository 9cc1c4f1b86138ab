// Game states for the saved-game tests.
#pragma once

#include "model/game_state.h"

namespace kordanth::testing {

// The state right after a new game: dealt board, empty hands, all cards in the pile.
Game FreshGame();

// A game well under way, with a value in every field of the saved-game file
// that differs from its neighbours, negative values, held cards and history.
Game BusyGame();

} // namespace kordanth::testing
