/*
 * Sets each seat's colour and symbol from a fixed table and tells whether one country lists
 * another as a neighbour.
 */
#include "model/game_state.h"

namespace kordanth {

namespace {

struct SeatLook {
  std::uint32_t color;
  const char *symbol;
};

// Index 0 is the nobody entry, then seats 0..6.
constexpr std::array<SeatLook, kSeats + 1> kSeatLooks{{
    {0xFFFFFF, " "},
    {0xFF00FF, "\u2020"}, // dagger
    {0xFFFF00, "\u00A5"}, // yen
    {0x0000FF, "\u00A7"}, // section
    {0x00FFFF, "\u00A9"}, // copyright
    {0xFFFFFF, "\u00AE"}, // registered
    {0x00FF00, "\u00B1"}, // plus-minus
    {0x000000, "\u00B6"}, // pilcrow
}};

} // namespace

void InitTables(Game &game) {
  // Starting at kNobody also gives the nobody entry its white blank look; the table is shifted by
  // one, as SeatTable is.
  for (int seat = kNobody; seat < kSeats; ++seat) {
    const SeatLook &look = kSeatLooks[static_cast<std::size_t>(seat + 1)];
    game.Players[seat].Color = look.color;
    game.Players[seat].Symbol = look.symbol;
  }
}

bool IsNeighbour(const Game &game, int a, int b) {
  // Only the slots of a are read.
  for (int border : game.Countries[static_cast<std::size_t>(a)].Borders) {
    if (border == b)
      return true;
  }
  return false;
}

} // namespace kordanth
