// The generator's seed as both programs take it: from --seed, written as
// plain decimal digits, or from the clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/whole_number.h"

namespace kordanth {

// Digits only: no sign, no blanks, nothing after the number, at most 2^32 - 1.
inline std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  return ParseWholeNumber<std::uint32_t>(text);
}

inline std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace kordanth
