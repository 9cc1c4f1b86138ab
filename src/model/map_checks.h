// The shape a map needs for a game on it to be able to end: every country can
// be attacked from somewhere, and no group of countries is cut off from the
// rest, or a seat holding it could never be beaten.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/game_state.h"

namespace kordanth {

// The first fault of the borders, naming the country, or nothing:
// - every country is listed as a neighbour by at least one other country;
// - the borders, each taken both ways, join all 42 countries into one map.
std::optional<std::string> BorderProblem(const std::array<Country, kCountries> &countries);

} // namespace kordanth
