/*
 * Finds a point of a country's land that a test can click without hitting a label. BareLand
 * searches square rings growing outwards from the centre of the country's bounding box. It returns
 * the first point whose whole square of side 2×clearance+1 lies in the country with no child
 * widget on it. LandPoint asks for a clearance of 3 and stops the test when no such point exists.
 */
#include "support/board_points.h"

#include <QTest>

#include "ui/board/map_board.h"

namespace kordanth::testing {

std::optional<QPoint> BareLand(const MapBoard &board, int country, int clearance) {
  const QRect box = board.CountryBounds(country);
  auto clear = [&](const QPoint &point) {
    for (int dy = -clearance; dy <= clearance; ++dy) {
      for (int dx = -clearance; dx <= clearance; ++dx) {
        const QPoint near = point + QPoint(dx, dy);
        if (board.CountryAt(near) != country || board.childAt(near) != nullptr)
          return false;
      }
    }
    return true;
  };
  // From the middle of the land outwards, so that the point is well inside it.
  const QPoint middle = box.center();
  // A reach of width plus height covers the whole box from its centre, so nullopt means no point
  // of the box passed.
  for (int reach = 0; reach < box.width() + box.height(); ++reach) {
    for (int y = middle.y() - reach; y <= middle.y() + reach; ++y) {
      for (int x = middle.x() - reach; x <= middle.x() + reach; ++x) {
        const bool ring = y == middle.y() - reach || y == middle.y() + reach ||
                          x == middle.x() - reach || x == middle.x() + reach;
        if (ring && clear(QPoint(x, y)))
          return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

QPoint LandPoint(const MapBoard &board, int country) {
  const std::optional<QPoint> point = BareLand(board, country, 3);
  if (!point)
    qFatal("country %d has no bare land on the board", country);
  return *point;
}

} // namespace kordanth::testing
