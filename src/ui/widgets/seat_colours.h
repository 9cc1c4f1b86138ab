// The colours the window shows the seats in.
#pragma once

#include <QColor>

#include <array>
#include <cstdint>

#include "model/game_state.h"

namespace kordanth {

// Seven colours, as 0xRRGGBB, that stay apart under simulated protanopia,
// deuteranopia and tritanopia (found by tools/colour_blind_palette.py).
inline constexpr std::array<std::uint32_t, kSeats> kColourBlindSeatColours{
    0x9900FF, 0x99AAEE, 0xBB2211, 0x661133, 0xEEBBAA, 0x22FF00, 0x110066};

// The colour of a seat (0 to kSeats - 1) in the palette the game's preference chooses: the
// classic colour the game holds, or the colour-blind-safe one. The saved
// games and the seats' own colours never change with it.
QColor SeatColour(const Game &game, int seat);

} // namespace kordanth
