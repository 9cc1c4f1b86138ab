#pragma once

#include "model/front_end.h"

namespace kordanth {

// Sets up a game and readies the round loop (the caller then runs PlayRounds).
// Resume false asks for the seat types through the front end first. Returns
// false, with nothing changed, when the dialog was cancelled or no seat is active.
bool StartGame(Context& ctx, bool resume);

} // namespace kordanth
