// The one random source of the program. Every draw goes through these helpers
// so that the same seed always gives the same game.
#pragma once

#include <cmath>
#include <random>

namespace kordanth {

using Generator = std::mt19937;

// Uniform in [0, 1).
inline double Rnd(Generator &gen) { return static_cast<double>(gen()) / 4294967296.0; }

// Int(Rnd * n): uniform 0..n-1.
inline int RandomBelow(Generator &gen, int n) { return static_cast<int>(std::floor(Rnd(gen) * n)); }

inline int RollDie(Generator &gen) { return RandomBelow(gen, 6) + 1; }

} // namespace kordanth
