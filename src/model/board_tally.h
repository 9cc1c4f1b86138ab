// What the board knows of itself: every seat's armies and countries, by
// continent too, kept up to date by the board operations (model/board.h) as
// countries change hands and armies come and go.
#pragma once

#include <array>
#include <cstdint>

#include "model/game_sizes.h"

namespace kordanth {

struct BoardTally {
  // Indexed by seat + 1: the nobody entry first. A board fresh from the
  // constructor is all nobody's, every country in continent 0.
  std::array<int, kSeats + 1> Armies{};
  std::array<int, kSeats + 1> Countries{kCountries};
  std::array<std::array<int, kContinents>, kSeats + 1> ContinentCountries{{{kCountries}}};
  // One bit per continent the seat holds whole, by owner.
  std::array<std::uint8_t, kSeats + 1> WholeContinents{};
  // One bit per country, by owner.
  std::array<std::uint64_t, kSeats + 1> Owned{(std::uint64_t{1} << kCountries) - 1};
  // Countries of each continent on the loaded map.
  std::array<int, kContinents> ContinentSize{kCountries};
  // Bit b of entry c: country b lists c among its borders.
  std::array<std::uint64_t, kCountries> BorderedBy{};
  // One bit per country whose owner, or whose armies, were written since
  // the bits were last cleared: the computer players re-rate only around them.
  std::uint64_t ChangedOwners = 0;
  std::uint64_t ChangedArmies = 0;

  bool operator==(const BoardTally &) const = default;
};

} // namespace kordanth
