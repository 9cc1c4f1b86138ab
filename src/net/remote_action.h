// A remote player's click applied on the host through the same operations a
// click on the window uses, for the player's own seat during its own turn
// only: the handlers act on the playing seat, so a seat that is not playing
// can change nothing.
#pragma once

#include <optional>
#include <string>

#include "model/front_end.h"
#include "net/net_message.h"

namespace kordanth {

// The game waits for seat's own human turn: the one moment its player acts.
bool SeatsTurnWaits(const Game &game, int seat);

// Why seat may not act now, or nothing when it may.
std::optional<std::string> RemoteTurnProblem(const Game &game, int seat);

// Applies action for seat, or returns why it is refused. The game is
// untouched when it is refused.
std::optional<std::string> ApplyRemoteAction(Context &ctx, int seat, const PlayerAction &action);

} // namespace kordanth
