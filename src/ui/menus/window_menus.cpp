#include "ui/menus/window_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace kordanth {

QMenu *MenuCalled(QMenuBar *bar, const QString &caption) {
  for (QAction *action : bar->actions()) {
    if (action->menu() && action->text() == caption)
      return action->menu();
  }
  return nullptr;
}

WindowMenus::WindowMenus(QMenuBar *bar) : QObject(bar) {
  QMenu *prefs = MenuCalled(bar, QStringLiteral("&Prefs"));
  prefs->addSeparator();
  QMenu *speeds = prefs->addMenu(QStringLiteral("Computer &Speed"));
  auto *group = new QActionGroup(speeds);
  group->setExclusive(true);
  for (const SpeedChoice &choice : kSpeedChoices) {
    QAction *action = speeds->addAction(QString::fromUtf8(choice.caption));
    action->setCheckable(true);
    action->setActionGroup(group);
    const ComputerSpeed speed = choice.speed;
    connect(action, &QAction::triggered, this, [this, speed] { emit speedChosen(speed); });
    speedActions_[static_cast<std::size_t>(speed)] = action;
  }

  auto *view = new QMenu(QStringLiteral("&View"), bar);
  bar->insertMenu(MenuCalled(bar, QStringLiteral("&Help"))->menuAction(), view);
  gameLog_ = view->addAction(QStringLiteral("Game &Log"));
  gameLog_->setCheckable(true);
  gameLog_->setShortcut(Qt::Key_F7);
  connect(gameLog_, &QAction::triggered, this, &WindowMenus::gameLogToggled);
  ShowSpeed(kDefaultComputerSpeed);
}

void WindowMenus::ShowSpeed(ComputerSpeed speed) { speedAction(speed)->setChecked(true); }

void WindowMenus::ShowGameLogOpen(bool open) { gameLog_->setChecked(open); }

} // namespace kordanth
