/*
 * Connects each action the menu bar layout lays into the Help part to OpenHandbook. That slot
 * makes the handbook window, a child of the main window, on first use, then shows, raises and
 * activates it.
 */
#include "ui/help/handbook_menu.h"

#include <QAction>
#include <QMenuBar>

#include "ui/board/main_window.h"
#include "ui/help/handbook_window.h"
#include "ui/menus/menu_bar_layout.h"

namespace kordanth {

HandbookMenu::HandbookMenu(MainWindow &window)
    : QObject(&window), window_(window), layout_(MenuBarLayout::Of(window.menuBar())) {
  for (const auto &[item, action] : layout_.Lay(MenuPart::Help))
    connect(action, &QAction::triggered, this, &HandbookMenu::OpenHandbook);
}

QAction *HandbookMenu::handbookAction() const { return layout_.action(WindowCommand::Handbook); }

HandbookWindow *HandbookMenu::handbook() const { return handbook_; }

void HandbookMenu::OpenHandbook() {
  // QPointer turns null if the window is destroyed, so a fresh one is made next time.
  if (handbook_ == nullptr)
    handbook_ = new HandbookWindow(window_.dataFolder(), &window_);
  handbook_->show();
  handbook_->raise();
  handbook_->activateWindow();
}

} // namespace kordanth
