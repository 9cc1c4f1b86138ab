/*
 * Gives a country's or an owner's land tint, using the owner's seat colour when tinting applies.
 */
#include "ui/board/land_colour.h"

#include "ui/widgets/seat_colours.h"

namespace kordanth {

QColor LandColour(const Game &game, int country) {
  return OwnerLandColour(game, game.Countries[static_cast<std::size_t>(country)].Owner);
}

QColor OwnerLandColour(const Game &game, int owner) {
  if (!game.ColourCountries || owner == kNobody)
    return {};
  return SeatColour(game, owner);
}

} // namespace kordanth
