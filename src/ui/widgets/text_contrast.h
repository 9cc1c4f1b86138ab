// How well one colour reads on another, as the web's accessibility guidelines
// measure it: the ratio of the two relative luminances, each plus 0.05, from
// 1 (no contrast) to 21 (black on white). Body text wants 4.5 or more.
#pragma once

#include <QColor>

namespace kordanth {

double RelativeLuminance(const QColor &colour);
double ContrastRatio(const QColor &a, const QColor &b);

} // namespace kordanth
