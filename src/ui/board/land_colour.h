// The colour of a country's land on the board.
#pragma once

#include <QColor>

#include "model/game_state.h"

namespace kordanth {

// The owner's seat colour while "Colour Countries" is on and the country has
// an owner; otherwise an invalid colour, which leaves the map as drawn.
QColor LandColour(const Game &game, int country);
// The same for land held by owner.
QColor OwnerLandColour(const Game &game, int owner);

} // namespace kordanth
