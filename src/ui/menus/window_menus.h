// The menu items of the window's own preferences, laid after the game menus:
// "Computer &Speed" at the end of Prefs (Instant, Fast, Normal, Slow; one
// checked), a View menu before Help with "Game &Log" (F7) and "&Full
// Screen" (F11), and "First-Game &Guide" in Help.
#pragma once

#include <QObject>

#include "ui/menus/computer_speed.h"

class QAction;
class QMenuBar;

namespace kordanth {

class MainWindow;
class MenuBarLayout;

class WindowMenus : public QObject {
  Q_OBJECT
public:
  explicit WindowMenus(QMenuBar *bar);

  QAction *speedAction(ComputerSpeed speed) const;
  QAction *gameLogAction() const;
  QAction *fullScreenAction() const;
  QAction *guideAction() const;

  void ShowSpeed(ComputerSpeed speed);
  void ShowGameLogOpen(bool open);
  // The Full Screen item puts the window into full screen and out of it, and
  // its check mark follows the window however it got there.
  void ServeFullScreen(MainWindow &window);

signals:
  void speedChosen(ComputerSpeed speed);
  void gameLogToggled(bool open);

private:
  MenuBarLayout &layout_;
};

} // namespace kordanth
