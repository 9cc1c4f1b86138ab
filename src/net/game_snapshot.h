// The host's game as a `state` message carries it to the players.
#pragma once

#include "model/game_state.h"
#include "model/random.h"
#include "net/net_message.h"

namespace kordanth {

// The exact saved game, with every Expert seat written as Hard: every client
// knows that type and shows the seat as a computer's, and the block stays one
// that every client reads. The headless programs' final `state HEX` is of
// this text, so that host and clients print the same line.
GameSnapshot SnapshotOf(const Game &game, const Generator &gen);

} // namespace kordanth
