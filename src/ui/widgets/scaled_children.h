// The children of a widget drawn larger or smaller together: each child is
// placed at its designed rectangle times a scale, from an origin, with its
// designed font times the same scale. A child's design is taken from it the
// first time it is placed, so children are built at their designed places
// and sizes, as at the scale of one.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace kordanth {

class ScaledChildren {
public:
  // Places every direct child widget of parent.
  void PlaceAll(QWidget &parent, const QPoint &origin, qreal scale);
  // Places one child.
  void Place(QWidget &child, const QPoint &origin, qreal scale);
  // The rectangle the child was designed at; its geometry until it is placed.
  QRect Designed(const QWidget &child) const;

private:
  struct Design {
    QPointer<QWidget> child;
    QRect place;
    QFont font;
  };
  Design &DesignOf(QWidget &child);

  std::vector<Design> designs_;
};

// The rectangle times scale from origin; edges shared at the scale of one
// stay shared.
QRect ScaledRect(const QRect &designed, const QPoint &origin, qreal scale);
// The font with its point size times scale.
QFont ScaledFont(QFont designed, qreal scale);

} // namespace kordanth
