/*
 * FrameBeside picks a side of the main window and FrameInside then shrinks and clamps the frame
 * into the available area; FrameMargins measures a window's decoration.
 */
#include "ui/widgets/window_placement.h"

#include <QWidget>

#include <algorithm>

namespace kordanth {

namespace {

constexpr int kGap = 8;

} // namespace

QRect FrameBeside(const QRect &main, const QSize &size, const QRect &available) {
  // QRect's right() is its last column, so right() + 1 is the first column past main.
  QRect frame(QPoint(main.right() + 1 + kGap, main.top()), size);
  if (frame.right() > available.right())
    frame.moveRight(main.left() - 1 - kGap);
  if (frame.left() < available.left())
    frame.moveRight(available.right());
  return FrameInside(frame, available);
}

QRect FrameInside(QRect frame, const QRect &available) {
  // Shrinking first keeps each clamp's lower bound at or under its upper one, as std::clamp
  // requires.
  frame.setWidth(std::min(frame.width(), available.width()));
  frame.setHeight(std::min(frame.height(), available.height()));
  // The upper bound is the last left edge that keeps the frame inside: an area 1920 wide from 0
  // and a frame 400 wide give 1520.
  frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
  return frame;
}

QMargins FrameMargins(const QWidget &window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

} // namespace kordanth
