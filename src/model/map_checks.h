// The shape a map needs for a game on it to be able to end: every border can
// be crossed both ways, every country can be attacked from somewhere, and no
// group of countries is cut off from the rest, or a seat holding it could
// never be beaten.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/game_state.h"

namespace kordanth {

// A border that only one of its two countries lists: a passage one way only.
struct OneWayBorder {
  int Country;      // the country that lists it
  int Slot;         // 0..5, where among its neighbours
  std::string Text; // what is wrong, naming both countries
};

// The first such border, in the order of the countries and their slots.
std::optional<OneWayBorder> FindOneWayBorder(const std::array<Country, kCountries> &countries);

// The first fault of the borders, naming the country, or nothing:
// - every country is listed as a neighbour by at least one other country;
// - the borders, each taken both ways, join all 42 countries into one map.
std::optional<std::string> BorderProblem(const std::array<Country, kCountries> &countries);

} // namespace kordanth
