// A whole number given on the command line.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kordanth {

// Digits with an optional minus sign and nothing else: no plus, no blanks.
template <typename Number> std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char *end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

} // namespace kordanth
