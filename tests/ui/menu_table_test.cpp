#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <set>

#include "support/memory_settings_store.h"
#include "support/playing_table.h"
#include "ui/board/main_window.h"
#include "ui/menus/menu_bar_layout.h"
#include "ui/menus/menu_table.h"
#include "ui/menus/menus.h"
#include "ui/menus/network_menus.h"
#include "ui/menus/window_menus.h"
#include "ui/network/client_session.h"

namespace kordanth {

namespace {

// The menu an item sits in.
QMenu *MenuOf(const QAction *item) {
  const QList<QObject *> holders = item->associatedObjects();
  return holders.isEmpty() ? nullptr : qobject_cast<QMenu *>(holders.first());
}

// Shown and answering: the item and every menu above it visible and enabled.
bool Reachable(const QAction *item) {
  for (const QAction *at = item; at != nullptr;) {
    if (!at->isVisible() || !at->isEnabled())
      return false;
    const QMenu *menu = MenuOf(at);
    at = menu ? menu->menuAction() : nullptr;
  }
  return true;
}

// Checks the bar laid for window against the table (a joined window lays no
// network, sound or language items): an item of the window is
// found by its command and can be chosen; any other is out of sight and
// disabled, so that its shortcut does nothing.
void CheckBarFollowsTable(QMenuBar *bar, MenuWindow window) {
  const MenuBarLayout &layout = MenuBarLayout::Of(bar);
  for (const MenuRow &row : MenuTable()) {
    if (!row.command || (!row.windows.Has(window) &&
                         (row.part == MenuPart::Network || row.part == MenuPart::Sound ||
                          row.part == MenuPart::Language)))
      continue;
    const QAction *item = layout.action(*row.command);
    const QString caption = QString::fromUtf8(row.caption);
    QCOMPARE(item->text(), caption);
    if (!row.windows.Has(window))
      QVERIFY2(!item->isVisible() && !item->isEnabled(), qPrintable(caption));
    else if (!row.hidden)
      QVERIFY2(Reachable(item), qPrintable(caption));
  }
}

} // namespace

class MenuTableTest : public QObject {
  Q_OBJECT

private slots:
  // One item per command and per shortcut; every command of the game has its
  // item, and an item belongs only to windows its menu belongs to.
  void everyCommandAndShortcutHasOneItem() {
    std::set<MenuCommand> commands;
    QStringList shortcuts;
    std::vector<MenuWindows> open;
    for (const MenuRow &row : MenuTable()) {
      if (row.kind == MenuRowKind::End) {
        open.pop_back();
        continue;
      }
      if (!open.empty())
        QVERIFY2(row.windows.Within(open.back()), row.caption);
      if (row.kind == MenuRowKind::Submenu)
        open.push_back(row.windows);
      if (row.command)
        QVERIFY2(commands.insert(*row.command).second, row.caption);
      if (!row.shortcut.isEmpty()) {
        QVERIFY2(!shortcuts.contains(row.shortcut.toString()), row.caption);
        shortcuts << row.shortcut.toString();
      }
    }
    QVERIFY(open.empty());
    for (int command = 0; command <= static_cast<int>(Command::About); ++command)
      QVERIFY(commands.contains(MenuCommand(static_cast<Command>(command))));
    for (const SpeedChoice &choice : kSpeedChoices)
      QVERIFY(commands.contains(MenuCommand(choice.speed)));
  }

  // The playing window and a joined one, as their sessions build them.
  void everyItemIsFoundByItsCommandInItsWindows() {
    testing::PlayingTable local;
    CheckBarFollowsTable(local.window->menuBar(), MenuWindow::Local);
    QVERIFY(Reachable(local.session->networkMenus().hostAction()));

    testing::MemorySettingsStore settings;
    MainWindow joined(QStringLiteral(KORDANTH_SOURCE_DATA_DIR));
    new ClientSession(joined, local.game, settings);
    CheckBarFollowsTable(joined.menuBar(), MenuWindow::Joined);
    for (const QAction *top : joined.menuBar()->actions()) {
      if (top->text() == QStringLiteral("&Options"))
        QVERIFY(!top->isVisible());
    }
  }

  // The window's own items and the network items find their places from the
  // table, not from the captions or the order of what was built before.
  void laterItemsFindTheirPlacesWhateverTheCaptions() {
    QMainWindow window;
    GameMenus menus(window.menuBar());
    for (QAction *top : window.menuBar()->actions())
      top->setText(top->text().toUpper());
    QMenu *game = MenuOf(menus.action(Command::Exit));
    game->addAction(QStringLiteral("after Exit"));
    WindowMenus own(window.menuBar());
    NetworkMenus network(window.menuBar());

    QMenu *prefs = MenuOf(menus.action(Command::ColourCountries));
    QMenu *speeds = MenuOf(own.speedAction(ComputerSpeed::Fast));
    QCOMPARE(prefs->actions().last()->menu(), speeds);
    const QList<QAction *> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 5);
    QCOMPARE(bar.at(3)->menu(), MenuOf(own.gameLogAction()));
    QCOMPARE(bar.at(4)->menu(), MenuOf(menus.action(Command::About)));
    const QList<QAction *> items = game->actions();
    const qsizetype exitAt = items.indexOf(menus.action(Command::Exit));
    QCOMPARE(items.indexOf(network.hostAction()), exitAt - 3);
    QCOMPARE(items.indexOf(network.joinAction()), exitAt - 2);
    QVERIFY(items.at(exitAt - 1)->isSeparator());
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::MenuTableTest)
#include "menu_table_test.moc"
