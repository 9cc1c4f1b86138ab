// Whole numbers written as decimal text, as the files and the command lines
// give them.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kordanth {

// Digits with an optional minus sign and nothing else: no plus, no blanks.
// Nothing when the text is not such a number or the number does not fit.
template <typename Number> std::optional<Number> ParseWholeNumber(std::string_view text) {
  Number value{};
  const char *end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

// Optional sign, then one or more decimal digits, nothing else.
bool IsDecimalText(std::string_view text);

// The value of a decimal text that fits a 16-bit signed integer; nothing for
// any other text. Unlike ParseWholeNumber, a plus sign may lead.
std::optional<int> ParseInteger16(std::string_view text);

} // namespace kordanth
