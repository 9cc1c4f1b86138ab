// The window's fonts at the designed point sizes: Liberation Sans (Arial's
// widths, close to "MS Sans Serif") and Liberation Mono (Courier New's widths)
// for the statistics table, with DejaVu behind them.
#pragma once

#include <QFont>

namespace kordanth {

QFont SansFont(double points, bool bold = false);
QFont FixedFont(double points);

} // namespace kordanth
