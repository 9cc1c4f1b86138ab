#include "model/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace kordanth {
namespace {

// CInt must give what nearbyint gives, halves and the values next to them
// included, since every score of the computer players goes through it.
TEST(CInt, AgreesWithNearbyintOnHalvesTheirNeighboursAndRandomValues) {
  std::vector<double> values{0.0, -0.0, 1e-300, -1e-300, 2147483647.0, -2147483648.0, 1073741823.5};
  for (int whole = -40; whole <= 40; ++whole) {
    const double half = whole + 0.5;
    values.push_back(half);
    values.push_back(std::nextafter(half, -1e9));
    values.push_back(std::nextafter(half, 1e9));
    values.push_back(whole);
    values.push_back(whole + 1.0 / 3);
  }
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int i = 0; i < 100000; ++i)
    values.push_back(spread(gen));
  for (double x : values) {
    if (std::fabs(x) > 2147483647.0)
      continue;
    EXPECT_EQ(CInt(x), static_cast<int>(std::nearbyint(x))) << x;
  }
}

} // namespace
} // namespace kordanth
