// The menu items of the window's own preferences, added to the bar the game
// menus built: "Computer &Speed" at the end of Prefs (Instant, Fast, Normal,
// Slow; one checked) and a View menu before Help with "Game &Log" (F7).
#pragma once

#include <QObject>

#include <array>

#include "ui/menus/computer_speed.h"

class QAction;
class QMenu;
class QMenuBar;
class QString;

namespace kordanth {

// The bar's menu with this caption, or nothing.
QMenu *MenuCalled(QMenuBar *bar, const QString &caption);

class WindowMenus : public QObject {
  Q_OBJECT
public:
  explicit WindowMenus(QMenuBar *bar);

  QAction *speedAction(ComputerSpeed speed) const {
    return speedActions_[static_cast<std::size_t>(speed)];
  }
  QAction *gameLogAction() const { return gameLog_; }

  void ShowSpeed(ComputerSpeed speed);
  void ShowGameLogOpen(bool open);

signals:
  void speedChosen(ComputerSpeed speed);
  void gameLogToggled(bool open);

private:
  std::array<QAction *, kSpeedChoices.size()> speedActions_{};
  QAction *gameLog_ = nullptr;
};

} // namespace kordanth
