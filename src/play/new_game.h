// Setting up a game: the seat resets, the cards, the map (a random deal, or an
// empty map for claiming or for building a scenario), the first seat and the
// turn order; and the New Game command around it.
#pragma once

#include "model/front_end.h"
#include "play/round_loop.h"

namespace kordanth {

// Sets up a game and readies the round loop (the caller then runs PlayRounds).
// Resume false asks for the seat types through the front end first; resume true
// keeps the countries as they stand. Returns false, with nothing changed, when
// the dialog was cancelled or no seat is active.
bool StartGame(Context &ctx, bool resume);

// The New Game command: asks before abandoning a game under way or a scenario,
// sets up the new game and runs its round loop. When no new game was set up it
// returns the standing of the game that goes on (HumanTurn or NotRunning).
LoopStatus NewGameCommand(Context &ctx);

// A new game with these seat types, asking nothing: what the New Game command
// does once the abandoning of the game before and the seats are settled.
// NotRunning, with nothing changed, when no seat plays.
LoopStatus NewGameWithSeats(Context &ctx, const std::array<PlayerType, kSeats> &types);

} // namespace kordanth
