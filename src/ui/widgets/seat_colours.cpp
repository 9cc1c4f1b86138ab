/*
 * A seat's colour: its player's own colour, or its fixed colour-blind entry when the game prefers
 * that palette.
 */
#include "ui/widgets/seat_colours.h"

#include "ui/widgets/display_conversions.h"

namespace kordanth {

QColor SeatColour(const Game &game, int seat) {
  if (!game.ColourBlindPalette)
    return ToQColor(game.Players[seat].Color);
  return QColor::fromRgb(kColourBlindSeatColours[static_cast<std::size_t>(seat)]);
}

} // namespace kordanth
