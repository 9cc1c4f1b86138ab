// Points of the board for clicking and pointing at a country's land rather
// than its label.
#pragma once

#include <QPoint>

#include <optional>

namespace kordanth {
class MapBoard;
}

namespace kordanth::testing {

// A point of the country's bare land, `clearance` pixels away from the sea,
// other countries and every label, or nothing when its label covers it all.
std::optional<QPoint> BareLand(const MapBoard &board, int country, int clearance);
// A point well inside the country's bare land; aborts the test when there is none.
QPoint LandPoint(const MapBoard &board, int country);

} // namespace kordanth::testing
