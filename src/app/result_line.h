// The line kordanth-sim prints at the end of each game.
#pragma once

#include <string>

#include "play/round_loop.h"

namespace kordanth {

// "game N: winner seat S after R rounds" or "game N: no winner after R
// rounds", with its line feed; a game ended because no seat could ever take
// a turn again adds ": no seat left in play can attack". A loaded game that
// had already ended plays no turn and keeps its result.
std::string ResultLine(int number, LoopStatus status, const Game &game);

// The seat that won the game the loop left with status, or kNobody.
int Winner(LoopStatus status, const Game &game);

} // namespace kordanth
