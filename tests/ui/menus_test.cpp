/*
 * Tests the menu bar that GameMenus, NetworkMenus and WindowMenus build on a plain QMainWindow.
 * Describe flattens each menu into indented text lines, and the tests compare these lines with
 * full expected listings of captions, check marks, shortcuts and hidden items. The tests cover the
 * check marks a new bar starts with, network items placed just before Exit, and the window's own
 * menus placed after Prefs and before Help. They also check that Sync sets each mark from a Game's
 * fields. Each test builds its own windows, so no state passes between tests.
 */
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "ui/menus/menus.h"
#include "ui/menus/network_menus.h"
#include "ui/menus/window_menus.h"

namespace kordanth {

namespace {

// The menu tree as the user sees it: "-" for a separator, "[x]" for an item
// checked, "(hidden)" for an item that is never shown, then the shortcut.
void Describe(const QMenu *menu, const QString &indent, QStringList &lines) {
  // Walks depth first, so a submenu's items come right after the item that opens it, two spaces
  // further in; for example "  &Step" is followed by "    1 [x]".
  for (QAction *action : menu->actions()) {
    QString line = indent;
    if (action->isSeparator()) {
      line += QStringLiteral("-");
    } else {
      line += action->text();
      if (action->isChecked())
        line += QStringLiteral(" [x]");
      if (!action->shortcut().isEmpty())
        line += QStringLiteral(" ") + action->shortcut().toString();
    }
    // Separators are tested for visibility too, which gives the "- (hidden)" line in the Game menu
    // listing.
    if (!action->isVisible())
      line += QStringLiteral(" (hidden)");
    lines << line;
    if (action->menu())
      Describe(action->menu(), indent + QStringLiteral("  "), lines);
  }
}

} // namespace

class MenusTest : public QObject {
  Q_OBJECT

private slots:
  // The listing is taken straight after GameMenus is built, so it fixes the order of the items and
  // the first check marks: step 1, Agressive, Risky and Trade Sooner.
  void treeCaptionsShortcutsAndFirstCheckMarks() {
    QMainWindow window;
    GameMenus menus(window.menuBar());
    QStringList lines;
    for (QAction *top : window.menuBar()->actions()) {
      lines << top->text();
      Describe(top->menu(), QStringLiteral("  "), lines);
    }
    const QStringList expected{
        "&Game",
        "  &New Game F2",
        "  &Resume Last Game",
        "  -",
        "  L&oad Game Ctrl+O",
        "  Save &Game Ctrl+G",
        "  -",
        "  L&oad Scenario",
        "  &Create Scenario",
        "  -",
        "  &Stats F3",
        "  - (hidden)",
        "  Co&mmunication (hidden)",
        "  -",
        "  E&xit F12",
        "&Prefs",
        "  S&tart Fortifying",
        "  &Random Setup [x]",
        "  -",
        "  Quic&k Ending F5",
        "  &Display Turn Log [x]",
        "  -",
        "  &Colour Countries [x] F6",
        "  Colour-&Blind Palette",
        "&Options",
        "  &Step",
        "    1 [x]",
        "    2",
        "    5",
        "    10",
        "    50",
        "  -",
        "  &Fight till Death Ctrl+D",
        "  -",
        "  &Attack",
        "    Safe Ctrl+Z",
        "    Medium Ctrl+A",
        "    Agressive [x] Ctrl+Q",
        "  -",
        "  &Defense",
        "    Safe Ctrl+X",
        "    Risky [x] Ctrl+S",
        "  -",
        "  &Cards",
        "    Trade Sooner [x] Ctrl+F",
        "    Trade Later Ctrl+V",
        "&Help",
        "  &About F1",
    };
    QCOMPARE(lines, expected);
    // The listing shows no mark for an unchecked item, so checkability has to be tested
    // separately.
    QVERIFY(menus.action(Command::CreateScenario)->isCheckable());
  }

  void theNetworkItemsComeBeforeExit() {
    QMainWindow plain;
    GameMenus plainMenus(plain.menuBar());
    QStringList expected;
    // The expected lines come from a bar without network items. Each insert goes just before the
    // last line, Exit, so the final order is Host, Join, separator, Exit.
    Describe(plain.menuBar()->actions().at(0)->menu(), QStringLiteral("  "), expected);
    QCOMPARE(expected.last(), QStringLiteral("  E&xit F12"));
    expected.insert(expected.size() - 1, QStringLiteral("  &Host Network Game..."));
    expected.insert(expected.size() - 1, QStringLiteral("  &Join Network Game..."));
    expected.insert(expected.size() - 1, QStringLiteral("  -"));

    QMainWindow window;
    GameMenus menus(window.menuBar());
    NetworkMenus network(window.menuBar());
    QStringList lines;
    Describe(window.menuBar()->actions().at(0)->menu(), QStringLiteral("  "), lines);
    QCOMPARE(lines, expected);
    QCOMPARE(network.hostAction()->text(), QStringLiteral("&Host Network Game..."));
    QCOMPARE(network.joinAction()->text(), QStringLiteral("&Join Network Game..."));
    // Exit still reports its command.
    QSignalSpy chosen(&menus, &GameMenus::triggered);
    menus.action(Command::Exit)->trigger();
    QCOMPARE(chosen.count(), 1);
  }

  void theWindowsOwnItemsFollowPrefsAndComeBeforeHelp() {
    QMainWindow window;
    GameMenus menus(window.menuBar());
    WindowMenus own(window.menuBar());
    // The bar's menus, then the speeds at the end of Prefs and the View menu's items.
    QStringList lines;
    for (QAction *top : window.menuBar()->actions())
      lines << top->text();
    // Prefs is at index 1 and its last item is the speed submenu, right after a separator; View
    // sits at index 3, between Options and Help.
    const QList<QAction *> prefs = window.menuBar()->actions().at(1)->menu()->actions();
    Describe(prefs.last()->menu(), QStringLiteral("  "), lines);
    Describe(window.menuBar()->actions().at(3)->menu(), QStringLiteral("  "), lines);
    const QStringList expected{
        "&Game",
        "&Prefs",
        "&Options",
        "&View",
        "&Help",
        "  &Instant",
        "  &Fast",
        "  &Normal [x]",
        "  &Slow",
        "  Game &Log F7",
        "  &Full Screen F11",
    };
    QVERIFY(prefs.at(prefs.size() - 2)->isSeparator());
    QCOMPARE(prefs.last()->text(), QStringLiteral("Computer &Speed"));
    QCOMPARE(lines, expected);
    // Checking Slow has to clear Normal, so only one speed is marked at a time.
    own.ShowSpeed(ComputerSpeed::Slow);
    QVERIFY(own.speedAction(ComputerSpeed::Slow)->isChecked());
    QVERIFY(!own.speedAction(ComputerSpeed::Normal)->isChecked());
  }

  void syncFollowsTheGame() {
    QMainWindow window;
    GameMenus menus(window.menuBar());
    Game game;
    game.TransportStep = 10;
    game.CheckedAttack = AttackStyle::Safe;
    game.CheckedDefence = DefenceStyle::Safe;
    game.CheckedTradeLate = true;
    game.ScenarioMode = true;
    game.FortifyAtStart = true;
    game.RandomSetup = false;
    game.ColourCountries = false;
    game.ColourBlindPalette = true;
    // Every field set above differs from the bar's first state, so each expected mark is the
    // opposite of what the first test's listing shows for that item.
    menus.Sync(game);
    const struct {
      Command command;
      bool checked;
    } marks[] = {{Command::Step1, false},
                 {Command::Step10, true},
                 {Command::AttackSafe, true},
                 {Command::AttackAgressive, false},
                 {Command::DefenceSafe, true},
                 {Command::DefenceRisky, false},
                 {Command::TradeLater, true},
                 {Command::TradeSooner, false},
                 {Command::CreateScenario, true},
                 {Command::StartFortifying, true},
                 {Command::RandomSetup, false},
                 {Command::ColourCountries, false},
                 {Command::ColourBlindPalette, true}};
    for (const auto &mark : marks)
      QCOMPARE(menus.action(mark.command)->isChecked(), mark.checked);
  }
};

} // namespace kordanth

// QTEST_MAIN supplies main, which runs every private slot in turn; the moc include is needed
// because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(kordanth::MenusTest)
#include "menus_test.moc"
