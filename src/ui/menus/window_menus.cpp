/*
 * Lays the Window part into a layout already begun on the bar. Speed choices are turned into
 * speedChosen, and Game Log into gameLogToggled. The Show methods only set check marks; setChecked
 * does not emit triggered, so they send nothing back.
 */
#include "ui/menus/window_menus.h"

#include <QAction>
#include <QMenuBar>

#include "ui/board/main_window.h"
#include "ui/menus/menu_bar_layout.h"

namespace kordanth {

WindowMenus::WindowMenus(QMenuBar *bar) : QObject(bar), layout_(MenuBarLayout::Of(bar)) {
  for (const auto &[item, action] : layout_.Lay(MenuPart::Window)) {
    if (const auto *speed = std::get_if<ComputerSpeed>(&item)) {
      connect(action, &QAction::triggered, this,
              [this, chosen = *speed] { emit speedChosen(chosen); });
    } else if (std::get<WindowCommand>(item) == WindowCommand::GameLog) {
      connect(action, &QAction::triggered, this, &WindowMenus::gameLogToggled);
    }
  }
}

QAction *WindowMenus::speedAction(ComputerSpeed speed) const { return layout_.action(speed); }

QAction *WindowMenus::gameLogAction() const { return layout_.action(WindowCommand::GameLog); }

QAction *WindowMenus::fullScreenAction() const { return layout_.action(WindowCommand::FullScreen); }

QAction *WindowMenus::guideAction() const { return layout_.action(WindowCommand::FirstGameGuide); }

void WindowMenus::ServeFullScreen(MainWindow &window) {
  // Together, these two connections keep the item and the window's full-screen state in step in
  // both directions.
  connect(fullScreenAction(), &QAction::triggered, &window, &MainWindow::SetFullScreen);
  connect(&window, &MainWindow::fullScreenChanged, fullScreenAction(), &QAction::setChecked);
}

// The speed rows share an exclusive group, so checking one clears the others.
void WindowMenus::ShowSpeed(ComputerSpeed speed) { speedAction(speed)->setChecked(true); }

void WindowMenus::ShowGameLogOpen(bool open) { gameLogAction()->setChecked(open); }

} // namespace kordanth
