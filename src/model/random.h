// The one random source of the program. Every draw goes through these helpers
// so that the same seed always gives the same game.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace kordanth {

using Generator = std::mt19937;

// Uniform in [0, 1).
inline double Rnd(Generator &gen) { return static_cast<double>(gen()) / 4294967296.0; }

// Int(Rnd * n): uniform 0..n-1. For n up to 2^21 the product of the draw and
// n is exact in a double, so the whole-number form gives the same value.
inline int RandomBelow(Generator &gen, int n) {
  if (n > 0 && n <= (1 << 21))
    return static_cast<int>((static_cast<std::uint64_t>(gen()) * static_cast<unsigned>(n)) >> 32);
  return static_cast<int>(std::floor(Rnd(gen) * n));
}

inline int RollDie(Generator &gen) { return RandomBelow(gen, 6) + 1; }

} // namespace kordanth
