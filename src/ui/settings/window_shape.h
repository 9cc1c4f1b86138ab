// The main window's size, and whether it is maximised or full screen, kept
// from one run to the next in the window's settings.
#pragma once

class QWidget;

namespace kordanth {

struct WindowSettings;

// Before the window is shown: the size kept, no larger than the screen and
// no smaller than the window's least, then the state kept.
void RestoreWindowShape(QWidget &window, const WindowSettings &settings);
// As the window closes. A window never resized keeps no size.
void KeepWindowShape(const QWidget &window, WindowSettings &settings);

} // namespace kordanth
