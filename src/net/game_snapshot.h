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

// The same for a watcher, who sits at no seat and so sees no card that is
// not traded in: every seat keeps its number of cards, but the hands are
// dealt again, in card order, from the cards no one has seen, so that the
// text tells nothing of which card is where. Only the game's end shows the
// watcher the real hands (SnapshotOf).
GameSnapshot WatcherSnapshotOf(const Game &game, const Generator &gen);

} // namespace kordanth
