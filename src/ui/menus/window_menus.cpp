#include "ui/menus/window_menus.h"

#include <QAction>
#include <QMenuBar>

#include "ui/menus/menu_bar_layout.h"

namespace kordanth {

WindowMenus::WindowMenus(QMenuBar *bar) : QObject(bar), layout_(MenuBarLayout::Of(bar)) {
  for (const auto &[item, action] : layout_.Lay(MenuPart::Window)) {
    if (const auto *speed = std::get_if<ComputerSpeed>(&item)) {
      connect(action, &QAction::triggered, this,
              [this, chosen = *speed] { emit speedChosen(chosen); });
    } else {
      connect(action, &QAction::triggered, this, &WindowMenus::gameLogToggled);
    }
  }
}

QAction *WindowMenus::speedAction(ComputerSpeed speed) const { return layout_.action(speed); }

QAction *WindowMenus::gameLogAction() const { return layout_.action(WindowCommand::GameLog); }

void WindowMenus::ShowSpeed(ComputerSpeed speed) { speedAction(speed)->setChecked(true); }

void WindowMenus::ShowGameLogOpen(bool open) { gameLogAction()->setChecked(open); }

} // namespace kordanth
