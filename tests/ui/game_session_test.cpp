/*
 * Drives the game window through its keys, menus, mouse clicks and modal boxes, and checks what
 * each action leaves in the shared Game, in the settings store and in the window's panels. Each
 * test builds a PlayingTable, which holds the game, window, session and settings together; most
 * tests start a human turn with PlayFrom(ByParity, 3). A ModalScript is set up before the action
 * that opens boxes. It answers each box in turn and records its text or title in seen, and
 * unexpected must stay at zero. The _data functions feed rows to the test of the same name.
 */
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "cards/cards.h"
#include "model/about_text.h"
#include "model/board.h"
#include "model/display_texts.h"
#include "play/startup.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "support/stalled_boards.h"
#include "ui/board/info_popup.h"
#include "ui/board/map_board.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/input/map_mouse.h"
#include "ui/menus/menus.h"
#include "ui/widgets/display_conversions.h"

namespace kordanth {

using testing::ModalScript;
using testing::PlayingTable;

namespace {

// Seat 0 (human) holds the even countries, the Dummy seat 1 the odd ones.
// California (4, seat 0) borders Manitoba (7, seat 1).
constexpr int kCalifornia = 4, kManitoba = 7;
// Owner seat for a country by parity. For example, 4 gives 0 (the human) and 7 gives 1 (the
// Dummy).
int ByParity(int country) { return country % 2; }

// Every group of the Options menu has exactly one item checked, and it is the
// one the game stands on; the toggles show the preferences.
void ExpectMarksFollowTheGame(const PlayingTable &t, const char *row) {
  // Marks are read from the session's own menus, so they reflect what the window shows rather than
  // any copy.
  const GameMenus &menus = t.session->menus();
  const Game &g = t.game;
  // Each inner list is one exclusive group, with each item's expected mark worked out from the
  // game's current value.
  const std::vector<std::vector<std::pair<Command, bool>>> groups{
      {{Command::Step1, g.TransportStep == 1},
       {Command::Step2, g.TransportStep == 2},
       {Command::Step5, g.TransportStep == 5},
       {Command::Step10, g.TransportStep == 10},
       {Command::Step50, g.TransportStep == 50}},
      {{Command::AttackSafe, g.CheckedAttack == AttackStyle::Safe},
       {Command::AttackMedium, g.CheckedAttack == AttackStyle::Medium},
       {Command::AttackAgressive, g.CheckedAttack == AttackStyle::Agressive}},
      {{Command::DefenceSafe, g.CheckedDefence == DefenceStyle::Safe},
       {Command::DefenceRisky, g.CheckedDefence == DefenceStyle::Risky}},
      {{Command::TradeSooner, !g.CheckedTradeLate}, {Command::TradeLater, g.CheckedTradeLate}},
  };
  for (const auto &group : groups) {
    // The count catches a game value that matches no item. For example, with TransportStep 3 every
    // expected mark is false, so each unchecked item would pass the per-item check, but checked
    // stays 0 and fails.
    int checked = 0;
    for (const auto &[command, expected] : group) {
      checked += menus.action(command)->isChecked();
      QVERIFY2(menus.action(command)->isChecked() == expected, row);
    }
    QVERIFY2(checked == 1, row);
  }
  // These are independent toggles, so each is compared on its own, with no count.
  const std::pair<Command, bool> toggles[] = {
      {Command::FightTillDeath, g.FightTillDeath},  {Command::QuickEnding, g.QuickEnding},
      {Command::DisplayLog, g.DisplayLog},          {Command::RandomSetup, g.RandomSetup},
      {Command::StartFortifying, g.FortifyAtStart}, {Command::CreateScenario, g.ScenarioMode}};
  for (const auto &[command, expected] : toggles)
    QVERIFY2(menus.action(command)->isChecked() == expected, row);
}

// One row of the key table: the keys typed, and what must hold in the game afterwards.
struct KeyRow {
  // Also used as the failure message, so a failing row can be named.
  const char *name;
  QKeySequence keys;
  // Predicate that must be true once the row's key has acted.
  std::function<bool(const Game &)> holds;
  // The modal window the command opens (its text or title), closed unanswered.
  QString opens = {};
  // Typed first, so that the row's own key has something to change.
  QKeySequence before = {};
};

// These look at seat 0's own style, not the game-wide CheckedAttack or CheckedDefence that the
// menu marks follow.
bool PlayingSeat(const Game &g, AttackStyle a) { return g.Players[0].AttackStyle == a; }
bool PlayingSeat(const Game &g, DefenceStyle d) { return g.Players[0].DefenceStyle == d; }

} // namespace

// The game has ended as a stalled one: its message, then the statistics, and
// no turn played; a new game starts without asking.
void ExpectEndedStalled(PlayingTable &t, const ModalScript &script) {
  // Only the last two boxes are compared, so earlier ones, such as a file dialog or a save
  // question, do not matter here.
  QCOMPARE(script.seen.mid(script.seen.size() - 2),
           (QStringList{"No seat left in play can attack: the game ends here.", "Statistics"}));
  QCOMPARE(script.unexpected, 0);
  QVERIFY(!t.game.Loop.Running);
  // Zero turns played means the loop stopped before any seat took a turn.
  QCOMPARE(t.game.Loop.TurnsPlayed, 0);
  QVERIFY(!GameUnderWay(t.game));
}

// Each slot is a separate test function; the private slots run in declaration order under QTest.
class GameSessionTest : public QObject {
  Q_OBJECT

private slots:
  // Each row runs on a fresh table, so one key's effect cannot leak into the next. For example,
  // row "1" first types "2" so that TransportStep is 2, and then "1" must bring it to 1.
  void everyKeyAndShortcutActsOnce() {
    using K = QKeySequence;
    const QString saveTitle = QStringLiteral("Kordanth - Save Game as ...");
    const QString loadTitle = QStringLiteral("Kordanth - Load Game");
    // Rows with an opens text expect exactly that window, which is closed unanswered. Their
    // predicate only checks that the human is still the current player.
    const KeyRow rows[] = {
        {"1", K("1"), [](const Game &g) { return g.TransportStep == 1; }, {}, K("2")},
        {"2", K("2"), [](const Game &g) { return g.TransportStep == 2; }},
        {"3", K("3"), [](const Game &g) { return g.TransportStep == 5; }},
        {"4", K("4"), [](const Game &g) { return g.TransportStep == 10; }},
        {"5", K("5"), [](const Game &g) { return g.TransportStep == 50; }},
        {"q",
         K("q"),
         [](const Game &g) { return PlayingSeat(g, AttackStyle::Agressive); },
         {},
         K("z")},
        {"A", K("Shift+A"), [](const Game &g) { return PlayingSeat(g, AttackStyle::Medium); }},
        {"z", K("z"), [](const Game &g) { return PlayingSeat(g, AttackStyle::Safe); }},
        {"s",
         K("s"),
         [](const Game &g) { return PlayingSeat(g, DefenceStyle::Risky); },
         {},
         K("x")},
        {"x", K("x"), [](const Game &g) { return PlayingSeat(g, DefenceStyle::Safe); }},
        {"d", K("d"), [](const Game &g) { return g.FightTillDeath; }},
        {"f", K("f"), [](const Game &g) { return !g.Players[0].TradeLate; }, {}, K("v")},
        {"V", K("Shift+V"), [](const Game &g) { return g.Players[0].TradeLate; }},
        {"l", K("l"), [](const Game &g) { return g.DisplayLog; }},
        {"k", K("k"), [](const Game &g) { return !g.QuickEnding; }},
        {"g", K("g"), [](const Game &g) { return g.CurrentPlayer == 0; }, saveTitle},
        {"o", K("o"), [](const Game &g) { return g.CurrentPlayer == 0; }, loadTitle},
        {"n", K("n"), [](const Game &g) { return g.CurrentPlayer == 0; }, "Abort Current Game?"},
        {"F2", K("F2"), [](const Game &g) { return g.CurrentPlayer == 0; }, "Abort Current Game?"},
        {"Ctrl+O", K("Ctrl+O"), [](const Game &g) { return g.CurrentPlayer == 0; }, loadTitle},
        {"Ctrl+G", K("Ctrl+G"), [](const Game &g) { return g.CurrentPlayer == 0; }, saveTitle},
        {"F3", K("F3"), [](const Game &g) { return g.CurrentPlayer == 0; }, "Statistics"},
        {"F5", K("F5"), [](const Game &g) { return !g.QuickEnding; }},
        {"Ctrl+D", K("Ctrl+D"), [](const Game &g) { return g.FightTillDeath; }},
        {"Ctrl+Z", K("Ctrl+Z"), [](const Game &g) { return PlayingSeat(g, AttackStyle::Safe); }},
        {"Ctrl+A", K("Ctrl+A"), [](const Game &g) { return PlayingSeat(g, AttackStyle::Medium); }},
        {"Ctrl+Q",
         K("Ctrl+Q"),
         [](const Game &g) { return PlayingSeat(g, AttackStyle::Agressive); },
         {},
         K("z")},
        {"Ctrl+X", K("Ctrl+X"), [](const Game &g) { return PlayingSeat(g, DefenceStyle::Safe); }},
        {"Ctrl+S",
         K("Ctrl+S"),
         [](const Game &g) { return PlayingSeat(g, DefenceStyle::Risky); },
         {},
         K("x")},
        {"Ctrl+F", K("Ctrl+F"), [](const Game &g) { return !g.Players[0].TradeLate; }, {}, K("v")},
        {"Ctrl+V", K("Ctrl+V"), [](const Game &g) { return g.Players[0].TradeLate; }},
        {"F1", K("F1"), [](const Game &g) { return g.CurrentPlayer == 0; },
         ToDisplayText(AboutText())},
    };
    // A new table per row means preferences changed by an earlier key start afresh.
    for (const KeyRow &row : rows) {
      PlayingTable t;
      t.PlayFrom(ByParity, 3);
      Game &g = t.game;
      if (!row.before.isEmpty())
        QTest::keySequence(t.window.get(), row.before);
      // A preference row's condition must be false before its key, or the key would prove nothing.
      // Rows that open a window skip this check.
      QVERIFY2(!row.opens.isEmpty() || !row.holds(g), row.name);
      ModalScript script;
      // The script is armed before the key, because the box opens and is closed while keySequence
      // runs.
      if (!row.opens.isEmpty())
        script.Then([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
      QTest::keySequence(t.window.get(), row.keys);
      QVERIFY2(row.holds(g), row.name);
      // Exactly one box, or none, is allowed. A key handled twice, for example by a shortcut and
      // by the menu, would show up as two entries.
      QCOMPARE(script.seen, row.opens.isEmpty() ? QStringList() : QStringList{row.opens});
      QCOMPARE(script.unexpected, 0);
      ExpectMarksFollowTheGame(t, row.name);
    }
  }

  // A menu opened with the mouse and closed with Escape leaves the menu bar
  // waiting for its access keys; the key table must still come first.
  void keysActAfterAMenuWasClosedWithEscape_data() {
    // menu is the title with its ampersand, key is the typed key, and opens is the expected box,
    // empty when none is expected.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Game, then G saves")
        << "&Game" << int('G') << QStringLiteral("Kordanth - Save Game as ...");
    QTest::newRow("Options, then O loads")
        << "&Options" << int('O') << QStringLiteral("Kordanth - Load Game");
    QTest::newRow("Prefs, then 3 takes step 5") << "&Prefs" << int('3') << QString();
    // Escape is expected to close the whole window; see the last check below.
    QTest::newRow("Help, then Escape quits") << "&Help" << int(Qt::Key_Escape) << QString();
  }

  void keysActAfterAMenuWasClosedWithEscape() {
    QFETCH(QString, menu);
    QFETCH(int, key);
    QFETCH(QString, opens);
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    // The top-level item is found by its exact caption, ampersand included.
    QMenuBar *bar = t.window->menuBar();
    QAction *top = nullptr;
    for (QAction *action : bar->actions()) {
      if (action->text() == menu)
        top = action;
    }
    QVERIFY(top != nullptr);
    // Clicking the middle of the bar item opens its menu, and QTRY waits until the popup is really
    // shown.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
    QTRY_VERIFY(top->menu()->isVisible());
    QTest::keyClick(top->menu(), Qt::Key_Escape);
    QTRY_VERIFY(!top->menu()->isVisible());

    ModalScript script;
    if (!opens.isEmpty())
      script.Then([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    // Where a typed key really goes: the focus window and its focus widget.
    QTest::keyClick(static_cast<QWidget *>(nullptr), static_cast<Qt::Key>(key));
    QCOMPARE(script.seen, opens.isEmpty() ? QStringList() : QStringList{opens});
    QCOMPARE(script.unexpected, 0);
    // Every top-level entry of this bar has a menu, which must be closed again.
    for (QAction *action : bar->actions())
      QVERIFY(!action->menu()->isVisible());
    // The bar waits for no access key any more.
    QVERIFY(QApplication::focusWidget() != bar);
    QCOMPARE(bar->activeAction(), nullptr);
    // Only the '3' row leaves a game value to check: the key table maps '3' to step 5.
    if (key == '3')
      QCOMPARE(t.game.TransportStep, 5);
    // The window stays shown for every key except Escape.
    QCOMPARE(t.window->isVisible(), key != Qt::Key_Escape);
  }

  // Answering No to the abort question keeps the running game. Afterwards the flag and its mark
  // must both read false, and the human turn must go on.
  void aSetupPreferenceChangesEvenWhenTheGameGoesOn() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    ModalScript script;
    script.Press(QMessageBox::No);
    t.session->menus().action(Command::RandomSetup)->trigger();
    QCOMPARE(script.seen, QStringList{"Abort Current Game?"});
    QVERIFY(!t.game.RandomSetup);
    QVERIFY(!t.session->menus().action(Command::RandomSetup)->isChecked());
    QVERIFY(HumanTurnRunning(t.game));
    // The pool of 7 shows that nothing was placed or reset by the answer.
    QCOMPARE(t.game.Players[0].Pool, 7);
  }

  // route selects one of the four ways out of the window in the test below.
  void escapeF12ExitAndTheCloseBoxWriteTheSettings_data() {
    QTest::addColumn<int>("route");
    QTest::newRow("Escape") << 0;
    QTest::newRow("F12") << 1;
    QTest::newRow("menu Exit") << 2;
    QTest::newRow("close box") << 3;
  }

  void escapeF12ExitAndTheCloseBoxWriteTheSettings() {
    QFETCH(int, route);
    PlayingTable t;
    t.PlayFrom(ByParity, 3); // in the middle of a human turn
    // 'k' toggles QuickEnding (see the key table), so the written value differs from a fresh
    // start's. The store must still be empty here, because it is written only on the way out.
    t.Key('k');
    QCOMPARE(t.settings.values.size(), 0u);
    switch (route) {
    case 0:
      QTest::keyClick(t.window.get(), Qt::Key_Escape);
      break;
    case 1:
      QTest::keyClick(t.window.get(), Qt::Key_F12);
      break;
    case 2:
      t.session->menus().action(Command::Exit)->trigger();
      break;
    default:
      t.window->close();
    }
    QVERIFY(!t.window->isVisible());
    // Eleven values are written on exit. The strings are compared exactly, leading space included,
    // as the store holds them.
    QCOMPARE(t.settings.values.size(), 11u);
    QCOMPARE(t.settings.values.at("QuickEnding"), std::string(" 0"));
    QCOMPARE(t.settings.values.at("DisplayLog"), std::string(" 0"));
    QCOMPARE(t.settings.values.at("PType 1"), std::string(" 4"));
  }

  void settingsReadAtStartSetTheCheckMarks() {
    // No PlayingTable is used here: start-up reads the store into the game first, and only then
    // are the window and the session built.
    Game game;
    Generator gen(1);
    testing::MemorySettingsStore settings;
    // Both "-1" and "1" are expected to read as checked below, and " 0" as unchecked.
    settings.values = {{"DisplayLog", " 0"},
                       {"FortifyAtStart", "-1"},
                       {"RandomSetup", " 0"},
                       {"QuickEnding", "1"}};
    StartUpWithoutWindow(game, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings);
    MainWindow window(QStringLiteral(KORDANTH_SOURCE_DATA_DIR));
    // The temporary folder gives the session an autosave path that is removed with the test.
    QTemporaryDir data;
    // The session is created after start-up, so its menus are built from the flags already read.
    GameSession session(window, game, gen, settings, data.filePath(QStringLiteral("autosave.sav")));
    const GameMenus &menus = session.menus();
    QVERIFY(!menus.action(Command::DisplayLog)->isChecked());
    QVERIFY(menus.action(Command::StartFortifying)->isChecked());
    QVERIFY(!menus.action(Command::RandomSetup)->isChecked());
    QVERIFY(menus.action(Command::QuickEnding)->isChecked());
    QVERIFY(!game.DisplayLog && game.FortifyAtStart && !game.RandomSetup && game.QuickEnding);
  }

  void aboutBoxShowsTitleCreditDescriptionAndVersion() {
    PlayingTable t;
    ModalScript script;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box's title and icon are captured before OK closes it, since the box is gone afterwards.
    script.Then([&](QWidget *modal) {
      auto *box = static_cast<QMessageBox *>(modal);
      title = box->windowTitle();
      icon = box->icon();
      box->button(QMessageBox::Ok)->click();
    });
    t.session->menus().action(Command::About)->trigger();
    QCOMPARE(title, QStringLiteral("Kordanth"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(script.seen.size(), 1);
    // The box text is checked line by line: six lines, the title first and the version last.
    const QStringList lines = script.seen.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral("Kordanth"));
    QCOMPARE(lines[5], QStringLiteral("Version 0.8.9"));
  }

  void statsWindowRowsFollowTheRound_data() {
    // round is the game's round, rows the expected number of points per series, and firstSlot the
    // slot that the first point comes from.
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstSlot");
    QTest::newRow("round 1") << 1 << 1 << 1;
    QTest::newRow("round 37") << 37 << 37 << 1;
    // With rows capped at 100 here, round 130 shows rounds 31 to 130, so the first point reads
    // slot 31: country 31 for seat 0 and armies 2031 for seat 1.
    QTest::newRow("round 130") << 130 << 100 << 31;
  }

  void statsWindowRowsFollowTheRound() {
    QFETCH(int, round);
    QFETCH(int, rows);
    QFETCH(int, firstSlot);
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    g.Round = round;
    // Every slot holds values that encode its own index, so a plotted y value tells which slot it
    // came from. For example, slot 5 holds countries 5 and 105, and armies 1005 and 2005.
    for (std::size_t r = 0; r < kHistoryRounds; ++r) {
      g.ArmyHistory[r] = {static_cast<int>(1000 + r), static_cast<int>(2000 + r)};
      g.CountryHistory[r] = {static_cast<int>(r), static_cast<int>(100 + r)};
    }
    // This copy, taken before the command, is used to prove that only the current round's slot is
    // rewritten.
    auto history = g.CountryHistory;
    // Seat 0's army total counts its unplaced pool as well.
    const int armies = g.Players[0].Armies + g.Players[0].Pool;
    ModalScript script;
    QList<QPointF> countries0, armies0, armies1;
    // The countries series is read first, then both army series after the radio button is clicked,
    // and then the window is closed with its OK button.
    script.Then([&](QWidget *modal) {
      auto *stats = static_cast<StatisticsWindow *>(modal);
      countries0 = stats->series(0)->points();
      QTest::mouseClick(stats->armiesOption(), Qt::LeftButton);
      armies0 = stats->series(0)->points();
      armies1 = stats->series(1)->points();
      QTest::mouseClick(stats->countriesOption(), Qt::LeftButton);
      QTest::mouseClick(stats->okButton(), Qt::LeftButton);
    });
    QTest::keyClick(t.window.get(), Qt::Key_F3);
    QCOMPARE(script.seen, QStringList{"Statistics"});
    QCOMPARE(countries0.size(), rows);
    QCOMPARE(armies0.size(), rows);
    // Seat 0 plays first: the command wrote this round's figures for every seat.
    QCOMPARE(armies0.last(), QPointF(rows, armies));
    QCOMPARE(armies1.last(), QPointF(rows, g.Players[1].Armies));
    // 21 is seat 0's current country count on this board, which the command has just recorded.
    QCOMPARE(countries0.last(), QPointF(rows, 21));
    // With a single row, the first point is the last one already checked.
    if (rows > 1) {
      QCOMPARE(countries0.first(), QPointF(1, firstSlot));
      QCOMPARE(armies1.first(), QPointF(1, 2000 + firstSlot));
    }
    // Only slot round % kHistoryRounds may differ. For example, round 37 rewrites slot 37 and
    // leaves every other slot as it was filled.
    history[static_cast<std::size_t>(round % kHistoryRounds)] =
        g.CountryHistory[static_cast<std::size_t>(round % kHistoryRounds)];
    QVERIFY(g.CountryHistory == history);
  }

  // A game that starts or is loaded replaces what the game before left in
  // every panel: its dice, statistics lines, totals and cards.
  void newGameAndLoadGameShowOnlyTheirOwnGame_data() {
    QTest::addColumn<bool>("load");
    QTest::newRow("New Game") << false;
    QTest::newRow("Load Game of a game already won") << true;
  }

  void newGameAndLoadGameShowOnlyTheirOwnGame() {
    QFETCH(bool, load);
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    // '5' sets step 50, and the click on California and then Manitoba attacks, which fills the
    // fight results panel.
    t.Key('5');
    t.Click(kCalifornia);
    t.Click(kManitoba);
    QVERIFY(!t.window->fightResults()->text().isEmpty());
    // Three cards are added by hand, and DrawCount follows them, so the cards panel has something
    // to clear.
    for (int card : {3, 17, 42}) {
      GiveCard(g, 0, card);
      ++g.DrawCount;
    }
    t.ctx().ui.UpdateCardsLabel(0);

    QTemporaryDir folder;
    const QString won = folder.filePath(QStringLiteral("won.sav"));
    ModalScript script;
    // The loaded game is a copy in which seat 1 owns every country and the cards start over, so it
    // has already been won.
    if (load) {
      // The Dummy has taken the whole world; the human's cards went with it.
      Game saved = g;
      for (int c = 0; c < kCountries; ++c)
        SetOwner(saved, c, 1);
      InitCards(saved);
      // Written as any program of the format writes it: the board alone.
      QFile file(won);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(SavedGameText(saved)));
      file.close();
      // The answers are: the file is chosen in the dialog, OK is pressed on the message box, and
      // the Statistics window is accepted.
      script.Then([&](QWidget *modal) { testing::ChooseInFileDialog(modal, won); })
          .Press(QMessageBox::Ok)
          .Then([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
      t.session->menus().action(Command::LoadGame)->trigger();
      QCOMPARE(script.seen.value(2), QStringLiteral("Statistics"));
      // A game loaded already won does not start the loop.
      QVERIFY(!g.Loop.Running);
    } else {
      // Yes answers the abort question, and the New Game dialog is then confirmed with its OK
      // button.
      script.Press(QMessageBox::Yes).Then([](QWidget *modal) {
        QTest::mouseClick(static_cast<NewGameDialog *>(modal)->okButton(), Qt::LeftButton);
      });
      t.session->menus().action(Command::NewGame)->trigger();
      QCOMPARE(script.seen.value(1), QStringLiteral("New Game"));
    }
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    // The panels are compared for the winning seat 1 after a load, and for the current player
    // after a new game.
    const int seat = load ? 1 : g.CurrentPlayer;
    QCOMPARE(t.window->labelStats()->text(), ToDisplayText(StatsTableText(g)));
    QCOMPARE(t.window->remark()->text(), ToDisplayText(RemarkText(g, seat)));
    QCOMPARE(t.window->allocation()->text(), ToDisplayText(AllocationText(g, seat)));
    QCOMPARE(t.window->cardsLabel()->text(), ToDisplayText(HandText(g, seat)));
    QCOMPARE(t.window->fightResults()->text(), QString());
  }

  // Yes to "Abort Current Game?", then Escape in the seat dialog: the game
  // under way goes on as if nothing had been asked.
  void cancellingCreateScenarioLeavesTheGameAsItWas() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    t.Key('5');
    t.Click(kCalifornia);
    // The whole game is snapshot as save-file text, so any change at all, not only a chosen field,
    // would show.
    const std::string before = SavedGameText(g);
    ModalScript script;
    script.Press(QMessageBox::Yes).Then([](QWidget *modal) {
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    t.session->menus().action(Command::CreateScenario)->trigger();
    QCOMPARE(script.seen, QStringList({"Abort Current Game?", "New Game"}));
    QCOMPARE(SavedGameText(g), before);
    QVERIFY(!t.session->menus().action(Command::CreateScenario)->isChecked());
    // The end button still names turn 1, which means the aborted question did not reset the turn
    // count.
    QCOMPARE(t.window->endButton()->text(), QStringLiteral("End Turn 1"));

    // The turn ends as usual: the Dummy plays, then the human's next turn.
    t.EndTurn();
    QCOMPARE(g.CurrentPlayer, 0);
    QCOMPARE(g.Round, 2);
    // The next human turn gets a fresh pool of 7.
    QCOMPARE(g.Players[0].Pool, 7);
    QCOMPARE(t.window->endButton()->text(), QStringLiteral("End Turn 2"));
    QCOMPARE(script.unexpected, 0);
  }

  void statsIsRefusedDuringTheClaimPhase() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    // The phase is set directly; F3 must then open nothing at all, not even a refusal box.
    t.game.Phase = GamePhase::Claim;
    ModalScript script;
    QTest::keyClick(t.window.get(), Qt::Key_F3);
    QCOMPARE(script.seen, QStringList());
  }

  // The program destroys the session before the window: the map, the cards
  // labels and the End Turn button then reach no game, though a human turn
  // waited in it with armies to place and a set to trade.
  void clicksAfterTheSessionIsGoneReachNoGame() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    // Three cards make the hand that the turn could trade.
    for (int card : {0, 1, 2}) {
      GiveCard(g, 0, card);
    }
    QVERIFY(HumanTurnRunning(g));
    QVERIFY(g.Players[0].Pool > 0);
    const int armies = g.Countries[kCalifornia].Armies;
    const int pool = g.Players[0].Pool;
    // Only the session is destroyed; the window and the game in the table stay alive for the
    // clicks.
    t.session.reset();
    QTest::mouseClick(t.window->country(kCalifornia), Qt::LeftButton);
    // A click on open board space, besides the click on a country.
    QTest::mouseClick(t.window->board(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 300));
    QTest::mouseClick(t.window->cardsTitle(), Qt::LeftButton);
    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    QCOMPARE(g.Countries[kCalifornia].Armies, armies);
    QCOMPARE(g.Players[0].Pool, pool);
    // The hand is still 3, so the click on the cards title traded nothing.
    QCOMPARE(g.HandSize[0], 3);
    QVERIFY(HumanTurnRunning(g));
  }

  // Computer seats play one turn per pass of the event loop: a command acts
  // between two turns, no turn is played while its box is open, and a new
  // game replaces the running one.
  void commandsActBetweenComputerTurns() {
    PlayingTable t;
    Game &g = t.game;
    g.DisplayLog = false;
    // Four Hard seats and no human, so the loop plays on its own once the game starts.
    for (int seat = 0; seat < kSeats; ++seat)
      g.Players[seat].PType = seat < 4 ? PlayerType::Hard : PlayerType::None;
    // One script for every box: a second one alive would take a box whenever
    // its timer came first.
    ModalScript script;
    // Return accepts the New Game dialog with the seats as set above.
    script.Then([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    t.session->Run(Command::NewGame);
    // The loop gets up to 20 seconds to play six turns.
    QVERIFY(QTest::qWaitFor([&] { return g.Loop.TurnsPlayed >= 6; }, 20000));
    QVERIFY(g.Loop.Running);

    int turnsWhileOpen = -1;
    // While the next box is open, the test waits 300 ms and counts turns, which must stay at zero.
    script.Then([&](QWidget *box) {
      const int before = g.Loop.TurnsPlayed;
      QTest::qWait(300);
      turnsWhileOpen = g.Loop.TurnsPlayed - before;
      static_cast<QDialog *>(box)->accept();
    });
    // The menu shortcuts need the window active again after the boxes.
    t.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
    QTest::keySequence(t.window.get(), QKeySequence(Qt::Key_F1));
    QCOMPARE(script.seen, (QStringList{"New Game", ToDisplayText(AboutText())}));
    QCOMPARE(turnsWhileOpen, 0);
    const int afterAbout = g.Loop.TurnsPlayed;
    // After the box closes, turns must resume.
    QVERIFY(QTest::qWaitFor([&] { return g.Loop.TurnsPlayed > afterAbout; }, 20000));

    // F2 asks to abort. Yes then leads to the New Game dialog, which Return accepts.
    script.Press(QMessageBox::Yes).Then([](QWidget *dialog) {
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    t.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
    QTest::keySequence(t.window.get(), QKeySequence(Qt::Key_F2));
    QCOMPARE(script.seen.mid(2), (QStringList{"Abort Current Game?", "New Game"}));
    QVERIFY(g.Loop.Running);
    QCOMPARE(g.Loop.TurnsPlayed, 0); // the old game played nothing more
    // The new game starts at round 1.
    QCOMPARE(g.Round, 1);
  }

  void aGameOfDummiesIsEndedWithAMessage() {
    PlayingTable t;
    Game &g = t.game;
    // Three Dummy seats, none of which can attack, so the game must stall.
    for (int seat = 0; seat < kSeats; ++seat)
      g.Players[seat].PType = seat < 3 ? PlayerType::Dummy : PlayerType::None;
    {
      ModalScript script;
      // The answers are: the New Game dialog is accepted, OK is pressed on the stalled message,
      // and Statistics is accepted.
      script.Then([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); })
          .Press(QMessageBox::Ok)
          .Then([](QWidget *statistics) { static_cast<QDialog *>(statistics)->accept(); });
      t.session->Run(Command::NewGame);
      t.WaitForTheLoop();
      // Up to 5 seconds are allowed for all three boxes to have been answered.
      QVERIFY(QTest::qWaitFor([&] { return script.finished(); }, 5000));
      QCOMPARE(script.seen,
               (QStringList{"New Game", "No seat left in play can attack: the game ends here.",
                            "Statistics"}));
    }
    QVERIFY(!g.Loop.Running);
    QCOMPARE(g.Loop.TurnsPlayed, 0);
    // Ended as a finished game: a new one starts without asking first.
    ModalScript next;
    // Only the New Game dialog is expected here, with no abort question before it, and it is
    // rejected.
    next.Then([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    t.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
    QTest::keySequence(t.window.get(), QKeySequence(Qt::Key_F2));
    QCOMPARE(next.seen, QStringList{"New Game"});
  }

  // A scenario file on which no seat can take a turn, loaded for play: the
  // game ends at once with the stalled-game message, instead of passing every
  // seat over for ever or naming a winner that holds nothing.
  void aScenarioNoSeatCanPlayOnEndsStalled_data() {
    QTest::addColumn<int>("board");
    // One row per stalled board, named after the board's own name.
    for (std::size_t b = 0; b < std::size(testing::kStalledBoards); ++b)
      QTest::newRow(testing::kStalledBoards[b].name) << static_cast<int>(b);
  }

  void aScenarioNoSeatCanPlayOnEndsStalled() {
    QFETCH(int, board);
    PlayingTable t;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stalled.sav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The scenario text is written to a temporary file, which is then picked in the load dialog.
    file.write(QByteArray::fromStdString(
        testing::StalledScenarioText(testing::kStalledBoards[static_cast<std::size_t>(board)])));
    file.close();
    ModalScript script;
    script.Then([&](QWidget *modal) { testing::ChooseInFileDialog(modal, path); })
        .Press(QMessageBox::Ok)
        .Then([](QWidget *statistics) { static_cast<QDialog *>(statistics)->accept(); });
    QElapsedTimer clock;
    clock.start();
    t.session->menus().action(Command::LoadGame)->trigger();
    QVERIFY(QTest::qWaitFor([&] { return script.finished(); }, 2000));
    // The whole load, including every box, must finish within 2 seconds, so the game cannot be
    // passing seats over without end.
    QVERIFY(clock.elapsed() < 2000);
    ExpectEndedStalled(t, script);
  }

  // Scenario building left with No plays the board built: nothing was placed,
  // so the game ends as stalled too.
  void scenarioBuildingLeftEmptyEndsStalled() {
    PlayingTable t;
    ModalScript script;
    // Return accepts the New Game dialog with its defaults, which starts scenario building.
    script.Then([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    t.session->menus().action(Command::CreateScenario)->trigger();
    t.WaitForTheLoop();
    QVERIFY(t.game.ScenarioMode);
    // Boxes from the start are dropped, so that only the boxes of the Ctrl+G route follow.
    script.seen.clear();
    // No answers the quit-and-save question, OK the stalled message, and the Statistics window is
    // accepted.
    script.Press(QMessageBox::No).Press(QMessageBox::Ok).Then([](QWidget *statistics) {
      static_cast<QDialog *>(statistics)->accept();
    });
    t.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
    QTest::keySequence(t.window.get(), QKeySequence("Ctrl+G"));
    QVERIFY(QTest::qWaitFor([&] { return script.finished(); }, 2000));
    // The save question comes first; ExpectEndedStalled then checks the two boxes after it.
    QCOMPARE(script.seen.value(0), QStringLiteral("Quit Current Scenario and Save it?"));
    script.seen.removeFirst();
    ExpectEndedStalled(t, script);
  }

  void scenarioEditingThroughTheWindow() {
    PlayingTable t;
    t.game.DisplayLog = false;
    ModalScript script;
    script.Then([](QWidget *modal) {
      auto *dialog = static_cast<NewGameDialog *>(modal);
      dialog->typeList(0)->setCurrentIndex(1); // Human
      dialog->typeList(1)->setCurrentIndex(2); // Hard
      for (int seat = 2; seat < kSeats; ++seat)
        dialog->typeList(seat)->setCurrentIndex(0);
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    t.session->menus().action(Command::CreateScenario)->trigger();
    t.WaitForTheLoop();
    QCOMPARE(script.seen, QStringList{"New Game"});
    Game &g = t.game;
    QVERIFY(g.ScenarioMode);
    QVERIFY(t.session->menus().action(Command::CreateScenario)->isChecked());
    QCOMPARE(t.window->endButton()->text(), QStringLiteral("Switch Player"));
    // Either of the two seats may open the editing.
    const int editor = g.CurrentPlayer;
    QVERIFY(editor == 0 || editor == 1);
    QCOMPARE(g.Players[editor].Pool, 999);

    // '3' makes each left click place 5 armies.
    t.Key('3');
    constexpr int kPeru = 1;
    t.Click(kPeru);
    t.Click(kPeru);
    QCOMPARE(g.Countries[kPeru].Owner, editor);
    // Two clicks place 10 armies, taken from the editor's pool of 999, which leaves 989.
    QCOMPARE(g.Countries[kPeru].Armies, 10);
    QCOMPARE(g.Players[editor].Pool, 989);
    t.Click(kPeru, Qt::RightButton);
    // A right click takes 5 away.
    QCOMPARE(g.Countries[kPeru].Armies, 5);
    SetArmies(t.game, kPeru, 3);
    // With 3 armies left, a right click at step 5 clears the country entirely: no armies and no
    // owner, rather than a negative count.
    t.Click(kPeru, Qt::RightButton);
    QCOMPARE(g.Countries[kPeru].Armies, 0);
    QCOMPARE(g.Countries[kPeru].Owner, kNobody);
    QCOMPARE(g.Players[editor].CountryCount, 0);
    // The editing clicks leave the country popup hidden.
    QVERIFY(!t.session->mapMouse().popup()->isVisible());

    // In scenario mode, ending the turn switches to the other seat and stays in editing.
    t.EndTurn();
    QCOMPARE(g.CurrentPlayer, 1 - editor);
    QVERIFY(g.ScenarioMode);

    // Cancel on the quit question keeps scenario mode, the mark and the seat as they were.
    script.Press(QMessageBox::Cancel);
    t.window->activateWindow(); // the menu shortcuts need the window active again
    QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
    QTest::keySequence(t.window.get(), QKeySequence("Ctrl+G"));
    QCOMPARE(script.seen.last(), QStringLiteral("Quit Current Scenario and Save it?"));
    QVERIFY(g.ScenarioMode);
    QVERIFY(t.session->menus().action(Command::CreateScenario)->isChecked());
    QCOMPARE(g.CurrentPlayer, 1 - editor);
    QCOMPARE(script.unexpected, 0);
  }
};

} // namespace kordanth

// QTEST_MAIN creates the application and runs every private slot of the class.
QTEST_MAIN(kordanth::GameSessionTest)
#include "game_session_test.moc"
