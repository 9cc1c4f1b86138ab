// The two roundings the rules use. Int keeps the largest integer not above x;
// CInt rounds to the nearest integer and an exact half to the even neighbour,
// as nearbyint does under the default rounding mode.
#pragma once

#include <cmath>

namespace kordanth {

inline int Int(double x) { return static_cast<int>(std::floor(x)); }

// Adding and taking away 2^52 leaves no bits below the units, and the
// addition rounds to nearest with ties to even: nearbyint, without a call
// into the maths library. Values that large are whole already.
inline int CInt(double x) {
  constexpr double kUnitsOnly = 4503599627370496.0; // 2^52
  if (!(std::fabs(x) < kUnitsOnly))
    return static_cast<int>(x);
  const double rounded = x >= 0 ? (x + kUnitsOnly) - kUnitsOnly : (x - kUnitsOnly) + kUnitsOnly;
  return static_cast<int>(rounded);
}

} // namespace kordanth
