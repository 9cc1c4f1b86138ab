/*
 * Lays the rows of the menu table into one bar, one part at a time, and remembers each laid row's
 * action by its row index and by its command. Begin makes the layout as a child of the bar and Of
 * finds it again, so Begin must run on a bar before any Of. A row's submenu must already be laid,
 * in the same part or an earlier one, because that submenu's menu becomes the row's holder.
 */
#include "ui/menus/menu_bar_layout.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace kordanth {

namespace {

// Gives each row the innermost Submenu row still open, or -1 at bar level. An End pops first, so
// it gets the parent of the submenu it closes. A Submenu takes its parent before it opens itself.
// Every End must close an open Submenu.
std::vector<int> SubmenuOfEachRow(const std::vector<MenuRow> &table) {
  std::vector<int> parents;
  std::vector<int> open;
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].kind == MenuRowKind::End)
      open.pop_back();
    parents.push_back(open.empty() ? -1 : open.back());
    if (table[row].kind == MenuRowKind::Submenu)
      open.push_back(static_cast<int>(row));
  }
  return parents;
}

} // namespace

MenuBarLayout::MenuBarLayout(QMenuBar *bar, MenuWindow window)
    : QObject(bar), bar_(bar), window_(window), laid_(MenuTable().size(), nullptr),
      parents_(SubmenuOfEachRow(MenuTable())) {}

MenuBarLayout &MenuBarLayout::Begin(QMenuBar *bar, MenuWindow window) {
  return *new MenuBarLayout(bar, window);
}

MenuBarLayout &MenuBarLayout::Of(QMenuBar *bar) {
  return *bar->findChild<MenuBarLayout *>(QString(), Qt::FindDirectChildrenOnly);
}

std::vector<std::pair<MenuCommand, QAction *>> MenuBarLayout::Lay(MenuPart part) {
  const std::vector<MenuRow> &table = MenuTable();
  std::vector<std::pair<MenuCommand, QAction *>> items;
  for (std::size_t row = 0; row < table.size(); ++row) {
    const MenuRow &entry = table[row];
    if (entry.kind == MenuRowKind::End || entry.part != part)
      continue;
    const int parent = parents_[row];
    // Bar-level rows go into the bar. Any other row goes into its submenu's QMenu, so
    // laid_[parent] must already be set.
    QWidget *holder = parent < 0 ? static_cast<QWidget *>(bar_) : laid_[parent]->menu();
    QAction *action = Make(entry, holder, parent);
    // If no later sibling is laid yet, LaidAfter returns null and insertAction appends. Example:
    // Host Network Game (row 14) is laid after the game part, finds Exit (row 17) and goes before
    // it; Join then also goes before Exit, which puts it after Host.
    holder->insertAction(LaidAfter(static_cast<int>(row), parent), action);
    laid_[row] = action;
    if (entry.command) {
      byCommand_[*entry.command] = action;
      items.emplace_back(*entry.command, action);
    }
  }
  return items;
}

QAction *MenuBarLayout::Make(const MenuRow &row, QWidget *holder, int parent) {
  const QString caption =
      row.caption ? QCoreApplication::translate(row.captionContext, row.caption) : QString();
  QAction *action = nullptr;
  if (row.kind == MenuRowKind::Submenu) {
    action = (new QMenu(caption, holder))->menuAction();
  } else {
    action = new QAction(caption, holder);
    action->setSeparator(row.kind == MenuRowKind::Separator);
    action->setShortcut(row.shortcut);
    action->setCheckable(row.kind == MenuRowKind::Check || row.kind == MenuRowKind::Choice);
    action->setChecked(row.checked);
  }
  if (row.kind == MenuRowKind::Choice) {
    // There is one group per submenu row, made on that submenu's first Choice; a Qt action group
    // is exclusive by default.
    QActionGroup *&group = choices_[parent];
    if (group == nullptr)
      group = new QActionGroup(holder);
    action->setActionGroup(group);
  }
  // Rows of other windows are still made, hidden and disabled, so action() finds them and their
  // shortcuts do nothing.
  const bool ours = row.windows.Has(window_);
  action->setVisible(ours && !row.hidden);
  action->setEnabled(ours);
  return action;
}

QAction *MenuBarLayout::LaidAfter(int row, int parent) const {
  for (std::size_t later = static_cast<std::size_t>(row) + 1; later < laid_.size(); ++later) {
    if (parents_[later] == parent && laid_[later] != nullptr)
      return laid_[later];
  }
  return nullptr;
}

} // namespace kordanth
