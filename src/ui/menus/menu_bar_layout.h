// The menu table laid into one window's menu bar, part by part: each row of a
// part goes into its submenu before the next row already laid there, so the
// parts may come in any order after the game's own. A row the window has no
// use for is laid out of sight and disabled, so that no shortcut of it works
// and its command still finds it.
#pragma once

#include <QObject>

#include <map>
#include <utility>
#include <vector>

#include "ui/menus/menu_table.h"

class QAction;
class QActionGroup;
class QMenuBar;
class QWidget;

namespace kordanth {

class MenuBarLayout : public QObject {
  Q_OBJECT
public:
  // The bar's layout for window, begun by the game menus, which come first.
  static MenuBarLayout &Begin(QMenuBar *bar, MenuWindow window);
  // The layout the game menus began on bar.
  static MenuBarLayout &Of(QMenuBar *bar);

  // Lays the rows of part; returns its items with their commands.
  std::vector<std::pair<MenuCommand, QAction *>> Lay(MenuPart part);
  // The item of command, once its part is laid.
  QAction *action(const MenuCommand &command) const { return byCommand_.at(command); }

private:
  MenuBarLayout(QMenuBar *bar, MenuWindow window);
  // The row's item, held by the bar or its submenu's menu (row parent).
  QAction *Make(const MenuRow &row, QWidget *holder, int parent);
  // The first row laid after row among its submenu's, or nothing.
  QAction *LaidAfter(int row, int parent) const;

  QMenuBar *bar_;
  MenuWindow window_;
  std::vector<QAction *> laid_;           // by row of the table; nothing for one not laid
  std::vector<int> parents_;              // by row: its submenu's row, or -1 for the bar's
  std::map<int, QActionGroup *> choices_; // by submenu row
  std::map<MenuCommand, QAction *> byCommand_;
};

} // namespace kordanth
