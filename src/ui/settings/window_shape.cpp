/*
 * Carries the main window's size and its maximised and full-screen state between the window and
 * WindowSettings. RestoreWindowShape applies the kept size, clamped to the screen's available area
 * and the window's minimum size hint, then the kept state. KeepWindowShape reads both back as the
 * window closes.
 */
#include "ui/settings/window_shape.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/settings/window_settings.h"

namespace kordanth {

void RestoreWindowShape(QWidget &window, const WindowSettings &settings) {
  if (settings.windowSize) {
    const QScreen *screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    QSize size = *settings.windowSize;
    if (screen != nullptr)
      size = size.boundedTo(screen->availableGeometry().size());
    window.resize(size.expandedTo(window.minimumSizeHint()));
  }
  Qt::WindowStates state = Qt::WindowNoState;
  if (settings.windowMaximized)
    state |= Qt::WindowMaximized;
  if (settings.windowFullScreen)
    state |= Qt::WindowFullScreen;
  window.setWindowState(state);
}

void KeepWindowShape(const QWidget &window, WindowSettings &settings) {
  const bool filling = window.isMaximized() || window.isFullScreen();
  // While the window is maximised or full screen, geometry is the screen's, so normalGeometry
  // gives the size it returns to, and that is the size kept.
  const QSize size = (filling ? window.normalGeometry() : window.geometry()).size();
  // A size equal to the least is written only once a size has already been kept.
  if (!size.isEmpty() && (settings.windowSize || size != window.minimumSizeHint()))
    settings.windowSize = size;
  settings.windowMaximized = window.isMaximized();
  settings.windowFullScreen = window.isFullScreen();
}

} // namespace kordanth
