/*
 * Implements DiceFraction with the numerator held as base-2^32 digits, lowest first, trimmed of
 * top zero digits. Plus and Times are schoolbook arithmetic on those digits. operator+ and
 * operator== first bring both sides to the larger power of six through NumeratorOver, while
 * operator* just adds the two powers. SixDecimals divides by six once per power to print the
 * value.
 */
#include "support/dice_fraction.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kordanth::testing {

namespace {

using Digits = std::vector<std::uint32_t>;
constexpr int kDigitBits = 32;

// Drops zero digits from the top so each value has one form, with zero as the empty vector;
// operator== compares vectors and relies on this.
void Trim(Digits &digits) {
  while (!digits.empty() && digits.back() == 0)
    digits.pop_back();
}

Digits FromWhole(std::uint64_t whole) {
  // Low 32 bits first, then the high 32 bits, so 2^32 becomes {0, 1}.
  Digits digits{static_cast<std::uint32_t>(whole), static_cast<std::uint32_t>(whole >> kDigitBits)};
  Trim(digits);
  return digits;
}

Digits Plus(const Digits &a, const Digits &b) {
  // One digit more than the longer operand holds the final carry, e.g. {0xFFFFFFFF} + {1} = {0,
  // 1}.
  Digits sum(std::max(a.size(), b.size()) + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    carry += (i < a.size() ? a[i] : 0ull) + (i < b.size() ? b[i] : 0ull);
    sum[i] = static_cast<std::uint32_t>(carry);
    carry >>= kDigitBits;
  }
  Trim(sum);
  return sum;
}

Digits Times(const Digits &a, const Digits &b) {
  Digits product(a.size() + b.size() + 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      // At most (2^32-1)^2 + 2(2^32-1) = 2^64-1, so the carry never overflows 64 bits.
      carry += static_cast<std::uint64_t>(a[i]) * b[j] + product[i + j];
      product[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= kDigitBits;
    }
    // Whatever carry is left ripples upward; the a+b+1 digits reserved hold it.
    for (std::size_t k = i + b.size(); carry != 0; ++k) {
      carry += product[k];
      product[k] = static_cast<std::uint32_t>(carry);
      carry >>= kDigitBits;
    }
  }
  Trim(product);
  return product;
}

// Divides in place; returns the remainder.
std::uint32_t DivideInPlace(Digits &digits, std::uint32_t divisor) {
  std::uint64_t rest = 0;
  // Works from the top digit down; rest stays below divisor, so shifting it up 32 bits and adding
  // a digit still fits in 64 bits.
  for (std::size_t i = digits.size(); i-- > 0;) {
    rest = (rest << kDigitBits) | digits[i];
    digits[i] = static_cast<std::uint32_t>(rest / divisor);
    rest %= divisor;
  }
  Trim(digits);
  return static_cast<std::uint32_t>(rest);
}

// Only valid for values below 2^64, since higher digits are shifted out.
std::uint64_t ToWhole(const Digits &digits) {
  std::uint64_t whole = 0;
  for (std::size_t i = digits.size(); i-- > 0;)
    whole = (whole << kDigitBits) | digits[i];
  return whole;
}

} // namespace

DiceFraction::DiceFraction(std::uint64_t whole) : numerator_(FromWhole(whole)) {}

DiceFraction::DiceFraction(Digits numerator, int sixes)
    : numerator_(std::move(numerator)), sixes_(sixes) {}

DiceFraction DiceFraction::Chance(std::uint64_t count, int dice) {
  return DiceFraction(FromWhole(count), dice);
}

DiceFraction::Digits DiceFraction::NumeratorOver(int sixes) const {
  // 6^12 is the highest power of six below 2^32: one digit per step.
  constexpr int kSixesPerStep = 12;
  Digits numerator = numerator_;
  // Works in steps of up to twelve sixes, e.g. raising 1 six to 15 multiplies by 6^12 and then by
  // 6^2; when sixes is at most sixes_, the numerator comes back unchanged.
  for (int missing = sixes - sixes_; missing > 0; missing -= kSixesPerStep) {
    std::uint64_t power = 1;
    for (int six = 0; six < std::min(missing, kSixesPerStep); ++six)
      power *= 6;
    numerator = Times(numerator, FromWhole(power));
  }
  return numerator;
}

DiceFraction DiceFraction::operator+(const DiceFraction &other) const {
  const int sixes = std::max(sixes_, other.sixes_);
  return DiceFraction(Plus(NumeratorOver(sixes), other.NumeratorOver(sixes)), sixes);
}

DiceFraction DiceFraction::operator*(const DiceFraction &other) const {
  // Denominators multiply, so their powers of six add.
  return DiceFraction(Times(numerator_, other.numerator_), sixes_ + other.sixes_);
}

bool DiceFraction::operator==(const DiceFraction &other) const {
  const int sixes = std::max(sixes_, other.sixes_);
  return NumeratorOver(sixes) == other.NumeratorOver(sixes);
}

// The millionths are the whole part of 10^6 x numerator / 6^sixes, found by
// dividing by 6 once per six: the whole part of a whole part is the whole
// part of the whole quotient. Halves go to the even neighbour, as in printf.
std::string DiceFraction::SixDecimals() const {
  // Doubling keeps one more bit, and its low bit shows whether the dropped fraction is at least a
  // half.
  Digits twiceMillionths = Times(numerator_, FromWhole(2'000'000));
  bool exact = true;
  for (int six = 0; six < sixes_; ++six)
    exact = DivideInPlace(twiceMillionths, 6) == 0 && exact;
  const std::uint64_t twice = ToWhole(twiceMillionths);
  std::uint64_t millionths = twice / 2;
  const bool half = twice % 2 == 1;
  // A true half rounds to the even neighbour, and a half plus a remainder rounds up. Example:
  // Chance(2187, 7) is 1/128; twice = 4,374,000,000 / 279,936 = 15625 exactly, millionths = 7812,
  // which is even, so the result prints "0.007812".
  if (half && (!exact || millionths % 2 == 1))
    millionths += 1;
  char text[32];
  std::snprintf(text, sizeof text, "%llu.%06llu",
                static_cast<unsigned long long>(millionths / 1'000'000),
                static_cast<unsigned long long>(millionths % 1'000'000));
  return text;
}

std::ostream &operator<<(std::ostream &out, const DiceFraction &fraction) {
  return out << fraction.SixDecimals();
}

} // namespace kordanth::testing
