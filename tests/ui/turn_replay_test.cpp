// Computer turns shown step by step: the window shows the steps the engine
// played, in its order and with its values, holds the next turn until they
// have been shown and ends on the engine's board; at Instant it shows every
// turn exactly as it did before there were steps.
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "cards/cards.h"
#include "model/board.h"
#include "model/display_texts.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "support/manual_clock.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "support/recording_front_end.h"
#include "ui/board/battle_panel.h"
#include "ui/board/step_overlay.h"
#include "ui/dialogs/game_log.h"
#include "ui/menus/menus.h"
#include "ui/menus/window_menus.h"
#include "ui/replay/paced_front_end.h"
#include "ui/settings/window_settings.h"
#include "ui/widgets/display_conversions.h"

namespace kordanth {

using testing::ManualClock;
using testing::MemorySettingsStore;
using testing::ModalScript;
using testing::PlayingTable;
using testing::RecordingFrontEnd;

namespace {

constexpr int kBrazil = 10; // never mind the name: one country of the human's

// Seat 0 (human) holds the even countries, seat 1 (a Hard computer) the odd
// ones, three armies each; the human has placed its armies and the computer
// plays next.
void ReadyForTheComputer(PlayingTable &t) {
  t.PlayFrom([](int c) { return c % 2; }, 3);
  t.game.Players[1].PType = PlayerType::Hard;
  while (t.game.Players[0].Pool > 0)
    t.Click(kBrazil);
}

// Seat 0 (a human) and five Hard seats share the board, three armies on
// every country, with the turn log on; the human has placed its armies and
// the computers play next.
void ReadyForFiveComputers(PlayingTable &t) {
  Game &game = t.game;
  for (int seat = 0; seat < kSeats; ++seat)
    game.Players[seat].PType = seat == 0  ? PlayerType::Human
                               : seat < 6 ? PlayerType::Hard
                                          : PlayerType::None;
  for (int c = 0; c < kCountries; ++c) {
    SetOwner(game, c, c % 6);
    SetArmies(game, c, 3);
  }
  game.RandomSetup = true;
  game.FortifyAtStart = false;
  game.DisplayLog = true;
  StartGame(t.ctx(), true);
  game.TurnOrder = {0, 1, 2, 3, 4, 5, 6};
  PlayRounds(t.ctx());
  while (game.Players[0].Pool > 0)
    t.Click(0);
}

// What the engine does from here until the human's next turn, on a copy of
// the game with the same dice; every box is answered with its first button.
RecordingFrontEnd EnginePlay(const PlayingTable &t) {
  Game game = t.game;
  Generator gen = t.gen;
  RecordingFrontEnd ui;
  ui.pacesLoop = true;
  Context ctx{game, ui, gen};
  EndTurnAction(ctx);
  while (game.Loop.Running && !HumanTurnRunning(game))
    PlayRounds(ctx, {.maxTurns = 1});
  return ui;
}

std::vector<TurnStep> EngineSteps(const PlayingTable &t) { return EnginePlay(t).steps; }

bool SameStep(const TurnStep &a, const TurnStep &b) {
  return a.Kind == b.Kind && a.Seat == b.Seat && a.From == b.From && a.To == b.To &&
         a.Armies == b.Armies && a.AttackerLost == b.AttackerLost &&
         a.DefenderLost == b.DefenderLost && a.Dice.Attack == b.Dice.Attack &&
         a.Dice.Defence == b.Dice.Defence && a.FromAfter.Owner == b.FromAfter.Owner &&
         a.FromAfter.Armies == b.FromAfter.Armies && a.ToAfter.Owner == b.ToAfter.Owner &&
         a.ToAfter.Armies == b.ToAfter.Armies;
}

QString LabelOf(const PlayingTable &t, int country) { return t.window->country(country)->text(); }

QString ShownAs(const Game &game, int owner, int armies) {
  return ToDisplayText(CountryLabelText(game, owner, armies));
}

void ExpectBoardIsTheGames(const PlayingTable &t) {
  for (int c = 0; c < kCountries; ++c)
    QCOMPARE(LabelOf(t, c), ToDisplayText(CountryLabelText(t.game, c)));
}

// A playing window whose replay runs at speed on a clock the test moves.
struct ReplayTable : PlayingTable {
  explicit ReplayTable(ComputerSpeed speed) {
    session->replay().SetClock(clock);
    session->windowMenus().speedAction(speed)->trigger();
  }
  ManualClock clock;
};

} // namespace

class TurnReplayTest : public QObject {
  Q_OBJECT
private slots:
  void aComputerTurnIsShownStepByStepInTheEnginesOrder() {
    ReplayTable t(ComputerSpeed::Normal);
    ManualClock &clock = t.clock;
    ReadyForTheComputer(t);
    const std::vector<TurnStep> expected = EngineSteps(t);
    QVERIFY(!expected.empty());

    std::vector<TurnStep> shown;
    bool labelsFollowTheSteps = true;
    bool overlayFollows = true;
    // While the first step shows, every other country still looks as it did
    // before the turn, though the engine has played it all.
    QStringList before, atFirstStep;
    for (int c = 0; c < kCountries; ++c)
      before << LabelOf(t, c);
    connect(&t.session->replay(), &TurnReplay::stepShown, [&](const TurnStep &step) {
      if (shown.empty()) {
        for (int c = 0; c < kCountries; ++c)
          atFirstStep << (c == step.From || c == step.To ? before.at(c) : LabelOf(t, c));
      }
      shown.push_back(step);
      if (step.To >= 0)
        labelsFollowTheSteps &=
            LabelOf(t, step.To) == ShownAs(t.game, step.ToAfter.Owner, step.ToAfter.Armies);
      if (step.From >= 0)
        labelsFollowTheSteps &=
            LabelOf(t, step.From) == ShownAs(t.game, step.FromAfter.Owner, step.FromAfter.Armies);
      const auto &drawn = t.window->findChild<StepOverlay *>()->step();
      overlayFollows &= drawn && SameStep(*drawn, step);
    });

    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    // The engine has played the turn; the window shows its first step and
    // waits for the clock, the round loop waiting with it.
    QTRY_VERIFY(clock.Due());
    const int turnsPlayed = t.game.Loop.TurnsPlayed;
    for (int pass = 0; pass < 5000 && !HumanTurnRunning(t.game); ++pass) {
      if (clock.Due()) {
        // No further turn is played while a step is on screen.
        QCOMPARE(t.game.Loop.TurnsPlayed, turnsPlayed);
        clock.Advance();
      } else {
        QTest::qWait(1);
      }
    }
    QVERIFY(HumanTurnRunning(t.game));
    QCOMPARE(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
      QVERIFY2(SameStep(shown[i], expected[i]), qPrintable(QString::number(i)));
    QCOMPARE(atFirstStep, before);
    QVERIFY(labelsFollowTheSteps);
    QVERIFY(overlayFollows);
    for (int delay : clock.delays)
      QCOMPARE(delay, 400);
    ExpectBoardIsTheGames(t);
    QVERIFY(!t.window->findChild<StepOverlay *>()->isVisible());
  }

  void aKeySkipsToTheEndOfTheTurn() {
    ReplayTable t(ComputerSpeed::Normal);
    ManualClock &clock = t.clock;
    ReadyForTheComputer(t);
    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    QTRY_VERIFY(clock.Due());
    QVERIFY(t.session->replay().Playing());
    // The key only ends the replay: D would otherwise turn Fight till Death on.
    const bool tillDeath = t.game.FightTillDeath;
    QTest::keyClick(t.window.get(), 'd');
    QVERIFY(!t.session->replay().Playing());
    QCOMPARE(t.game.FightTillDeath, tillDeath);
    ExpectBoardIsTheGames(t);
  }

  // The trade box opens when the replay has shown the trade, the turn log
  // box once the turn's replay has ended, never over steps still to come;
  // Cancel on the log still turns it off before the next turn.
  void boxesOpenWhenTheReplayComesToThem() {
    ReplayTable t(ComputerSpeed::Normal);
    ManualClock &clock = t.clock;
    ReadyForTheComputer(t);
    Game &game = t.game;
    game.DisplayLog = true;
    // Three cards of one kind: the computer trades them as its turn begins.
    std::array<int, kHandSlots> hand = EmptyHands()[1];
    for (int card : {0, 1, 2}) {
      hand[static_cast<std::size_t>(card)] = card;
      PutCardState(game, card, CardState::InHand);
    }
    PutHand(game, 1, 3, hand);
    game.Players[1].TradeLate = false;
    const std::vector<TurnStep> expected = EngineSteps(t);
    QVERIFY(expected.size() > 1);
    QCOMPARE(expected.front().Kind, StepKind::Trade);

    std::vector<TurnStep> shown;
    connect(&t.session->replay(), &TurnReplay::stepShown,
            [&](const TurnStep &step) { shown.push_back(step); });
    std::vector<std::size_t> shownAtBox;
    bool boardWasTheGamesAtTheLog = false;
    bool nextTurnUnderTheLog = true;
    const auto recordAndPress = [&](QMessageBox::StandardButton button) {
      return [&, button](QWidget *modal) {
        shownAtBox.push_back(shown.size());
        if (shownAtBox.size() == 2) {
          nextTurnUnderTheLog = HumanTurnRunning(game);
          boardWasTheGamesAtTheLog = !t.session->replay().HasSteps();
          for (int c = 0; c < kCountries; ++c)
            boardWasTheGamesAtTheLog &= LabelOf(t, c) == ToDisplayText(CountryLabelText(game, c));
        }
        qobject_cast<QMessageBox *>(modal)->button(button)->click();
      };
    };
    ModalScript script;
    script.Then(recordAndPress(QMessageBox::Ok)).Then(recordAndPress(QMessageBox::Cancel));
    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    for (int pass = 0; pass < 5000 && !HumanTurnRunning(game); ++pass) {
      if (clock.Due())
        clock.Advance();
      else
        QTest::qWait(1);
    }
    QVERIFY(HumanTurnRunning(game));
    QCOMPARE(script.seen.size(), 2);
    QVERIFY(script.seen.at(0).contains(QStringLiteral("doing the Trade-In #1")));
    QVERIFY(script.seen.at(1).contains(QStringLiteral("Allocation (")));
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.front().Kind, StepKind::Trade);
    QCOMPARE(shownAtBox, (std::vector<std::size_t>{1, expected.size()}));
    QVERIFY(boardWasTheGamesAtTheLog);
    QVERIFY(!nextTurnUnderTheLog);
    QVERIFY(!game.DisplayLog);
    QVERIFY(!t.session->menus().action(Command::DisplayLog)->isChecked());
    QVERIFY(t.session->gameLog().text().contains(QStringLiteral("Player 2 trades cards for")));
  }

  // One Space, with the window or the End Turn button holding the keyboard,
  // or one click on the status line's button plays the rest of the round at
  // once: no replay waits and no box opens, and the game log keeps every
  // computer turn.
  void skipTheRoundToTheNextHumanTurn_data() {
    QTest::addColumn<int>("route");
    QTest::newRow("Space on the window") << 0;
    QTest::newRow("Space on the End Turn button") << 1;
    QTest::newRow("the status line's button") << 2;
  }

  void skipTheRoundToTheNextHumanTurn() {
    QFETCH(int, route);
    ReplayTable t(ComputerSpeed::Normal);
    ReadyForFiveComputers(t);
    const RecordingFrontEnd engine = EnginePlay(t);
    QCOMPARE(engine.turnLogs.size(), std::size_t{5});
    QPushButton *skip = t.session->roundSkip().button();
    QVERIFY(!skip->isVisible());
    ModalScript script;
    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    // The first computer turn is being shown; the clock is never moved.
    QTRY_VERIFY(t.clock.Due());
    QVERIFY(skip->isVisible());
    QElapsedTimer took;
    took.start();
    switch (route) {
    case 0:
      QTest::keyClick(t.window.get(), Qt::Key_Space);
      break;
    case 1:
      QTest::keyClick(t.window->endButton(), Qt::Key_Space);
      break;
    default:
      QTest::mouseClick(skip, Qt::LeftButton);
    }
    QVERIFY(QTest::qWaitFor([&] { return HumanTurnRunning(t.game); }, 5000));
    const qint64 milliseconds = took.elapsed();
    qInfo("the round was skipped in %lld ms", static_cast<long long>(milliseconds));
    QVERIFY(milliseconds < 1000);
    QCOMPARE(script.seen.size(), 0);
    QVERIFY(!t.session->replay().HasSteps());
    QVERIFY(!skip->isVisible());
    ExpectBoardIsTheGames(t);
    const QString log = t.session->gameLog().text();
    for (const std::string &turnLog : engine.turnLogs)
      QVERIFY(log.contains(ToDisplayText(turnLog).trimmed()));
    // Skipping ends with the round: the next is shown step by step again.
    QVERIFY(!t.session->roundSkip().Skipping());
  }

  void escapeStillQuitsWhileComputersPlay() {
    ReplayTable t(ComputerSpeed::Normal);
    ReadyForFiveComputers(t);
    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    QTRY_VERIFY(t.clock.Due());
    QTest::keyClick(t.window.get(), Qt::Key_Escape);
    QVERIFY(!t.window->isVisible());
    QVERIFY(!HumanTurnRunning(t.game));
  }

  void atInstantEveryDisplayCallIsTheSameAsWithoutTheReplay() {
    const auto play = [](bool paced) {
      Game game;
      Generator gen(11);
      MemorySettingsStore settings;
      StartUpWithoutWindow(game, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings);
      RecordingFrontEnd window;
      window.pacesLoop = true;
      ManualClock clock;
      TurnReplay replay(clock);
      replay.SetSpeed(ComputerSpeed::Instant);
      GameLog log(game, nullptr);
      PacedFrontEnd pacedUi(window, game, replay, log);
      FrontEnd &ui = paced ? static_cast<FrontEnd &>(pacedUi) : window;
      Context ctx{game, ui, gen};
      for (int seat = 0; seat < kSeats; ++seat)
        game.Players[seat].PType = seat < 4 ? PlayerType::Hard : PlayerType::None;
      game.Players[2].PType = PlayerType::Medium;
      StartGame(ctx, false);
      for (int turn = 0; turn < 300 && game.Loop.Running; ++turn)
        PlayRounds(ctx, {.maxTurns = 1});
      // Nothing was held back for a replay.
      return std::pair{window.calls, clock.delays.size() + replay.HasSteps()};
    };
    const auto [direct, unused] = play(false);
    const auto [paced, held] = play(true);
    QVERIFY(direct.size() > 1000);
    QVERIFY(direct == paced);
    QCOMPARE(held, std::size_t{0});
  }

  void aHumansFightTillDeathShowsEachExchange() {
    ReplayTable t(ComputerSpeed::Slow);
    ManualClock &clock = t.clock;
    t.PlayFrom([](int c) { return c % 2; }, 3);
    while (t.game.Players[0].Pool > 0)
      t.Click(4);
    t.game.FightTillDeath = true;
    SetArmies(t.game, 4, 30);
    std::vector<TurnStep> shown;
    connect(&t.session->replay(), &TurnReplay::stepShown,
            [&](const TurnStep &step) { shown.push_back(step); });
    // The last placement left California selected.
    QCOMPARE(t.game.Players[0].Selected, 4);
    QTest::mouseClick(t.window->country(7), Qt::LeftButton);
    QVERIFY(!shown.empty());
    while (clock.Due())
      clock.Advance();
    QVERIFY(shown.size() > 1);
    for (const TurnStep &step : shown)
      QVERIFY(step.Kind == StepKind::Exchange && step.From == 4 && step.To == 7);
    // The panel shows the last throw and its outcome in words.
    const auto *panel = t.window->findChild<BattlePanel *>();
    QVERIFY(panel->dice().Attack == shown.back().Dice.Attack);
    QVERIFY(!panel->words().isEmpty());
    ExpectBoardIsTheGames(t);
  }

  void theGameLogTellsEveryTurnInOrder() {
    PlayingTable t;
    ReadyForTheComputer(t);
    t.EndTurn();
    const QString text = t.session->gameLog().text();
    const qsizetype placed = text.indexOf(QStringLiteral("Player 1 places 1 on"));
    const qsizetype computer = text.indexOf(QStringLiteral("Player 2"));
    QVERIFY(placed >= 0);
    QVERIFY(computer > placed);
    QVERIFY(text.contains(QStringLiteral("Allocation (")));
    QVERIFY(text.indexOf(QStringLiteral("=== Round")) < placed);
    QAction *item = t.session->windowMenus().gameLogAction();
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F7));
    item->trigger();
    QVERIFY(t.session->gameLog().isVisible());
  }
};

// The window's own preferences are stored only once they differ from their
// defaults, and a value that names nothing leaves the default.
class WindowSettingsTest : public QObject {
  Q_OBJECT
private slots:
  void storedOnlyOnceChanged() {
    MemorySettingsStore store;
    QCOMPARE(LoadWindowSettings(store).speed, ComputerSpeed::Normal);
    SaveWindowSettings(LoadWindowSettings(store), store);
    QVERIFY(store.values.empty());
    SaveWindowSettings({ComputerSpeed::Slow, true}, store);
    QCOMPARE(QString::fromStdString(store.values["ComputerSpeed"]), QStringLiteral("Slow"));
    QCOMPARE(QString::fromStdString(store.values["GameLogOpen"]), QStringLiteral("-1"));
    const WindowSettings back = LoadWindowSettings(store);
    QCOMPARE(back.speed, ComputerSpeed::Slow);
    QVERIFY(back.gameLogOpen);
    // Back at the defaults, the stored values are written again.
    SaveWindowSettings({}, store);
    QCOMPARE(QString::fromStdString(store.values["ComputerSpeed"]), QStringLiteral("Normal"));
    QCOMPARE(QString::fromStdString(store.values["GameLogOpen"]), QStringLiteral(" 0"));
  }

  void valuesThatNameNoSpeedLeaveNormal() {
    for (const char *text : {"Quick", "", "slow", "2", "Fast "}) {
      MemorySettingsStore store;
      store.values["ComputerSpeed"] = text;
      QCOMPARE(LoadWindowSettings(store).speed, ComputerSpeed::Normal);
    }
    MemorySettingsStore store;
    store.values["ComputerSpeed"] = "Instant";
    QCOMPARE(LoadWindowSettings(store).speed, ComputerSpeed::Instant);
  }

  void theMenuShowsAndSetsTheSpeed() {
    PlayingTable t;
    WindowMenus &menus = t.session->windowMenus();
    QVERIFY(menus.speedAction(ComputerSpeed::Normal)->isChecked());
    menus.speedAction(ComputerSpeed::Fast)->trigger();
    QCOMPARE(t.session->replay().speed(), ComputerSpeed::Fast);
    QVERIFY(!menus.speedAction(ComputerSpeed::Normal)->isChecked());
    t.window->close();
    QCOMPARE(QString::fromStdString(t.settings.values["ComputerSpeed"]), QStringLiteral("Fast"));
  }
};

} // namespace kordanth

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  int status = 0;
  {
    kordanth::TurnReplayTest replay;
    status |= QTest::qExec(&replay, argc, argv);
  }
  {
    kordanth::WindowSettingsTest settings;
    status |= QTest::qExec(&settings, argc, argv);
  }
  return status;
}

#include "turn_replay_test.moc"
