/*
 * Checks decimal text by hand and parses it within the 16-bit signed range, letting a plus sign
 * lead where the template refuses one.
 */
#include "model/whole_number.h"

#include <cstdint>

namespace kordanth {

bool IsDecimalText(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-'))
    text.remove_prefix(1);
  if (text.empty())
    return false;
  for (char c : text) {
    if (c < '0' || c > '9')
      return false;
  }
  return true;
}

std::optional<int> ParseInteger16(std::string_view text) {
  if (!IsDecimalText(text))
    return std::nullopt;
  if (text.starts_with('+'))
    text.remove_prefix(1);
  return ParseWholeNumber<std::int16_t>(text);
}

} // namespace kordanth
