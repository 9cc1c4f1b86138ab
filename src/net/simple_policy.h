// The plain computer player of a headless client, which sees only the game
// the host sends and answers with clicks: armies on its first country that
// borders an enemy, attacks while one of its countries has more armies than
// an enemy neighbour, then End Turn. A turn has at most kSimpleTurnClicks
// clicks once its armies are placed, so that a turn of long battles still ends soon.
#pragma once

#include "model/game_state.h"
#include "net/net_message.h"

namespace kordanth {

inline constexpr int kSimpleTurnClicks = 30;

// The next click of seat, whose turn waits in game, after clicks clicks in
// this turn.
PlayerAction SimpleNextAction(const Game &game, int seat, int clicks);

} // namespace kordanth
