// The two roundings the rules use. Int keeps the largest integer not above x;
// CInt rounds to the nearest integer and an exact half to the even neighbour,
// which is what nearbyint does under the default rounding mode.
#pragma once

#include <cmath>

namespace kordanth {

inline int Int(double x) { return static_cast<int>(std::floor(x)); }
inline int CInt(double x) { return static_cast<int>(std::nearbyint(x)); }

} // namespace kordanth
