// The number texts used in every label, message and file: the signed form
// (a blank or a minus sign before the digits), the plain digits, and
// zero-filled fields of a minimum width.
#pragma once

#include <string>

#include "model/text_catalogue.h"

namespace kordanth {

// " 12", " 0", "-1"
inline std::string SignedText(int value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

// "12", "0", "-1"
inline std::string PlainText(int value) { return std::to_string(value); }

// "1 army", "3 armies"
inline std::string ArmiesText(int count) {
  return Say(count == 1 ? Text::OneArmy : Text::Armies, PlainText(count));
}

// ZeroFilled(7, 3) = "007"; wider numbers are never cut: ZeroFilled(1234, 3) = "1234".
inline std::string ZeroFilled(int value, std::size_t width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < width)
    digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

} // namespace kordanth
