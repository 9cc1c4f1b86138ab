// Where a window of its own opens: always wholly inside the part of a screen
// that windows may take, so that no edge of it, title bar included, is out
// of reach.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace kordanth {

// A frame of this size beside main: to its right when there is room, else to
// its left, else over it at the right edge of available.
QRect FrameBeside(const QRect &main, const QSize &size, const QRect &available);
// The frame moved, and shrunk where it is larger, until it lies inside available.
QRect FrameInside(QRect frame, const QRect &available);
// How far a window's frame reaches beyond its client area on each side.
QMargins FrameMargins(const QWidget &window);

} // namespace kordanth
