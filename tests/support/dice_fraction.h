// Exact non-negative fractions whose denominator is a power of six: every
// chance in a battle is a count of equally likely throws of six-sided dice,
// so sums and products of them never need another denominator. The numerator
// is a whole number of any size.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kordanth::testing {

class DiceFraction {
public:
  explicit DiceFraction(std::uint64_t whole = 0);
  // count / 6^dice: `count` of the 6^dice throws of that many dice.
  static DiceFraction Chance(std::uint64_t count, int dice);

  DiceFraction operator+(const DiceFraction &other) const;
  DiceFraction operator*(const DiceFraction &other) const;
  bool operator==(const DiceFraction &other) const;

  // Rounded to six decimals, as printf's "%.6f" writes it.
  std::string SixDecimals() const;

private:
  using Digits = std::vector<std::uint32_t>; // base 2^32, lowest first

  DiceFraction(Digits numerator, int sixes);
  // The same value over 6^sixes, sixes at least this one's.
  Digits NumeratorOver(int sixes) const;

  Digits numerator_;
  int sixes_ = 0; // the denominator is 6^sixes_
};

std::ostream &operator<<(std::ostream &out, const DiceFraction &fraction);

} // namespace kordanth::testing
