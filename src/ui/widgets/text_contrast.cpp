/*
 * Measures how two colours contrast: each colour's luminance is a weighted sum of its linearised
 * sRGB channels, and the ratio always sets the lighter over the darker, so argument order does not
 * matter.
 */
#include "ui/widgets/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace kordanth {

namespace {

// One sRGB channel, 0..1, made linear.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor &colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  // Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace kordanth
