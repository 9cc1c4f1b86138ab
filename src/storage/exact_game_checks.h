// Whether a game read whole from an exact save can go on from where it
// stands. A game restarted from its board gets new cards, a new turn order
// and a new round loop; the exact game keeps them, so they must be as play
// itself leaves them, or a draw could wait for ever for a card, a hand slot
// could name no card, or rounds could follow one another with no turn.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"

namespace kordanth {

// The first reason the game cannot go on, as "line N: ...", N being the line
// of the 950 lines at fault, loopLine for the round loop's place, or
// headerLine for the game as a whole. Nothing when it can go on.
std::optional<std::string> WhyExactGameCannotGoOn(const Game &game, int headerLine, int loopLine);

} // namespace kordanth
