// Saved games whose growing values stand at the bounds a saved game takes,
// as a forged or very long game may hold them: play must go on from each
// into values that can be saved again.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/random.h"

namespace kordanth::testing {

struct GameAtTheBounds {
  std::string name;
  std::string text; // the file as this program saves it
};

// A computer game stopped in its ninth round, changed in one way each (the
// last in every way at once).
std::vector<GameAtTheBounds> GamesAtTheBounds();

} // namespace kordanth::testing
