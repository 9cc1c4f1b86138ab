// The seven seat types of --seats, by the names the simulator reads and prints.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/game_state.h"

namespace kordanth {

using SeatList = std::array<PlayerType, kSeats>;

// Reads "hard,medium,none,..." into seats. Returns an error text, or nothing
// when the list is good.
std::optional<std::string> ParseSeats(std::string_view list, SeatList &seats);

// "hard,medium,none,...": what ParseSeats reads back.
std::string SeatListText(const SeatList &seats);

// The --seats name of one seat type.
std::string_view SeatTypeName(PlayerType type);

} // namespace kordanth
