/*
 * Lays children out at a scale of their designed geometry and font. The first time a child is
 * placed, its current geometry and font are stored as its design. Every later placement scales
 * that stored design, never the already scaled values, so repeated rescaling does not drift.
 */
#include "ui/widgets/scaled_children.h"

#include <algorithm>
#include <cmath>

namespace kordanth {

QRect ScaledRect(const QRect &designed, const QPoint &origin, qreal scale) {
  const auto at = [scale](int designedAt) {
    return static_cast<int>(std::lround(designedAt * scale));
  };
  const QPoint topLeft(at(designed.left()), at(designed.top()));
  // Both edges are rounded and the size taken as their difference, so touching designed rects stay
  // touching. At scale 1.5, left 1 and width 1 give left 2 and right 3, width 1; rounding the
  // width alone would give 2 and overlap a neighbour designed at 2.
  const QPoint beyond(at(designed.left() + designed.width()),
                      at(designed.top() + designed.height()));
  return QRect(origin + topLeft, QSize(beyond.x() - topLeft.x(), beyond.y() - topLeft.y()));
}

QFont ScaledFont(QFont designed, qreal scale) {
  designed.setPointSizeF(designed.pointSizeF() * scale);
  return designed;
}

ScaledChildren::Design &ScaledChildren::DesignOf(QWidget &child) {
  // Children that have gone leave their designs behind.
  std::erase_if(designs_, [](const Design &design) { return design.child.isNull(); });
  const auto found =
      std::ranges::find(designs_, &child, [](const Design &design) { return design.child.data(); });
  if (found != designs_.end())
    return *found;
  return designs_.emplace_back(Design{&child, child.geometry(), child.font()});
}

void ScaledChildren::Place(QWidget &child, const QPoint &origin, qreal scale) {
  const Design &design = DesignOf(child);
  child.setGeometry(ScaledRect(design.place, origin, scale));
  const QFont font = ScaledFont(design.font, scale);
  // Unchanged at first: setting a font tells the child and its children.
  if (child.font() != font)
    child.setFont(font);
}

void ScaledChildren::PlaceAll(QWidget &parent, const QPoint &origin, qreal scale) {
  for (QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    // Children that are windows of their own are left where they are.
    if (!child->isWindow())
      Place(*child, origin, scale);
  }
}

QRect ScaledChildren::Designed(const QWidget &child) const {
  const auto found =
      std::ranges::find(designs_, &child, [](const Design &design) { return design.child.data(); });
  // A child never placed reports its current geometry as its design.
  return found != designs_.end() ? found->place : child.geometry();
}

} // namespace kordanth
