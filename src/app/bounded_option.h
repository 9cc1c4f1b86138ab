// A whole-number option value within bounds, as the simulator's options read
// them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/whole_number.h"

namespace kordanth {

// Sets number to the value when it is a whole number from least to most;
// otherwise returns the error text, which names the option.
inline std::optional<std::string> ReadBounded(std::string_view option, std::string_view value,
                                              int least, int most, int &number) {
  const auto read = ParseWholeNumber<int>(value);
  if (!read || *read < least || *read > most) {
    return std::string(option) + " needs a whole number from " + std::to_string(least) + " to " +
           std::to_string(most) + ", not '" + std::string(value) + "'";
  }
  number = *read;
  return std::nullopt;
}

} // namespace kordanth
