// An Expert seat thinks on a worker thread while the window answers: the test
// holds the thought as long as it likes and acts on the window meanwhile.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "expert/expert_planner.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/board/status_line.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/input/map_guide.h"
#include "ui/menus/menus.h"

namespace kordanth {

using testing::ModalScript;
using testing::PlayingTable;

namespace {

// Seat 0 (human) holds the even countries, seat 1 the odd ones.
constexpr int kCalifornia = 4;
int ByParity(int country) { return country % 2; }

// Long enough that no honest thought is cut short by it, short enough that a
// window which never stops a thought fails instead of hanging.
constexpr std::chrono::seconds kHoldAtMost{5};

// The window's thinking steps, held by the test: each thought waits until the
// test lets the thoughts go or the window stops it, as the planner's stops.
// Declared before the playing table, so that it outlives the window, which
// stops its thought when it goes.
class HeldThinker {
public:
  struct Thought {
    std::thread::id thread;
    // The position thought about.
    int turnsPlayed = 0;
    std::array<PlayerType, kSeats> types{};
    bool stopped = false;
    bool returned = false;
  };

  AheadThinker Steps() {
    return {[this](const Game &game, const Generator &) { Think(game); }, [this] { Stop(); }};
  }

  std::vector<Thought> Thoughts() const {
    const std::lock_guard lock(mutex_);
    return thoughts_;
  }
  int Begun() const { return static_cast<int>(Thoughts().size()); }
  // This thought and every later one go through at once.
  void LetGo() {
    const std::lock_guard lock(mutex_);
    letGo_ = true;
    wake_.notify_all();
  }

private:
  void Think(const Game &game) {
    std::unique_lock lock(mutex_);
    Thought thought{std::this_thread::get_id(), game.Loop.TurnsPlayed, {}};
    for (int seat = 0; seat < kSeats; ++seat)
      thought.types[static_cast<std::size_t>(seat)] = game.Players[seat].PType;
    thoughts_.push_back(thought);
    wake_.wait_for(lock, kHoldAtMost, [this] { return letGo_ || stopping_; });
    thoughts_.back().stopped = stopping_;
    thoughts_.back().returned = true;
    // As the planner does, a stop holds until the thought it stopped ends.
    stopping_ = false;
  }
  void Stop() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Thought> thoughts_;
  bool letGo_ = false;
  bool stopping_ = false;
};

// A human (seat 0) against an Expert (seat 1): the human places its armies
// and ends its turn with a click, and the window begins to think about the
// Expert's turn, held by the test. Whether it has.
bool EndTurnIntoTheExpertsThought(PlayingTable &t, HeldThinker &held) {
  t.session->driver().thinking().ThinkWith(held.Steps());
  t.PlayFrom(ByParity, 3, PlayerType::Expert);
  t.Key('5');
  t.Click(kCalifornia);
  QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
  return QTest::qWaitFor([&held] { return held.Begun() == 1; });
}

QLabel *ThinkingMark(PlayingTable &t) { return t.session->guide().statusLine()->thinkingMark(); }

} // namespace

class ExpertWindowTest : public QObject {
  Q_OBJECT

private slots:
  // The thought runs on a worker; once it is done the Expert's turn is
  // played from the position thought about, and the mark goes.
  void theExpertsTurnIsThoughtOnAWorkerThenPlayed() {
    HeldThinker held;
    PlayingTable t;
    QVERIFY(EndTurnIntoTheExpertsThought(t, held));
    const int turnsBefore = t.game.Loop.TurnsPlayed;
    QTRY_VERIFY(ThinkingMark(t)->isVisible());
    QCOMPARE(t.game.Loop.TurnsPlayed, turnsBefore);

    held.LetGo();
    t.WaitForTheLoop();
    QVERIFY(HumanTurnRunning(t.game));
    QCOMPARE(t.game.Round, 2);
    QVERIFY(!ThinkingMark(t)->isVisible());
    const std::vector<HeldThinker::Thought> thoughts = held.Thoughts();
    // The Expert's turn, then the pass that readies the human's.
    QCOMPARE(thoughts.size(), 2u);
    QVERIFY(thoughts[0].thread != std::this_thread::get_id());
    QCOMPARE(thoughts[0].turnsPlayed, turnsBefore);
    QVERIFY(!thoughts[0].stopped);
  }

  // With the planner's own thinking the game goes on exactly as the round
  // loop plays it without a window, thought and all.
  void thePlannersThoughtLeavesTheGameAsTheLoopPlaysIt() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3, PlayerType::Expert);
    t.Key('5');
    t.Click(kCalifornia);
    Game alone = t.game;
    Generator aloneGen = t.gen;
    SilentFrontEnd silent;
    ExpertPlanner planner;
    Context aloneCtx{alone, silent, aloneGen, &planner};
    EndTurnAction(aloneCtx);
    QCOMPARE(PlayRounds(aloneCtx), LoopStatus::HumanTurn);

    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    t.WaitForTheLoop();
    QCOMPARE(t.game.Round, 2);
    QCOMPARE(ExactSavedGameText(t.game, t.gen), ExactSavedGameText(alone, aloneGen));
  }

  // The game saved after the Expert's turn, with the human to play, loads
  // with the seat an Expert again: the file's common lines call it Hard, our
  // own block says Expert.
  void aGameSavedAfterTheExpertsTurnLoadsAsExpert() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3, PlayerType::Expert);
    t.Key('5');
    t.Click(kCalifornia);
    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    t.WaitForTheLoop();
    QCOMPARE(t.game.Round, 2);
    QVERIFY(HumanTurnRunning(t.game));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("expert.sav"));
    const auto choosePath = [path](QWidget *modal) { testing::ChooseInFileDialog(modal, path); };
    ModalScript script;
    script.Then(choosePath);
    t.session->menus().action(Command::SaveGame)->trigger();
    QTRY_VERIFY(script.finished());
    const std::string saved = ExactSavedGameText(t.game, t.gen);

    // Played on as Hard, so that only the file can make the seat an Expert.
    t.game.Players[1].PType = PlayerType::Hard;
    script.Then(choosePath);
    t.session->menus().action(Command::LoadGame)->trigger();
    t.WaitForTheLoop();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(t.game.Players[1].PType, PlayerType::Expert);
    QCOMPARE(ExactSavedGameText(t.game, t.gen), saved);
  }

  // While the Expert thinks a menu opens with a click, its item runs a
  // command that only reads the game, and the thought goes on; Escape then
  // leaves the program at once, the thought stopped and no turn played.
  void theWindowAnswersWhileTheExpertThinksAndEscapeQuitsAtOnce() {
    HeldThinker held;
    PlayingTable t;
    QVERIFY(EndTurnIntoTheExpertsThought(t, held));
    const int turnsBefore = t.game.Loop.TurnsPlayed;
    QTRY_VERIFY(ThinkingMark(t)->isVisible());

    QMenu *game = t.OpenMenu(QStringLiteral("&Game"));
    QVERIFY(game != nullptr);
    QTRY_VERIFY(game->isVisible());
    ModalScript script;
    script.Then([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    QTest::mouseClick(game, Qt::LeftButton, Qt::NoModifier,
                      game->actionGeometry(t.session->menus().action(Command::Stats)).center());
    QTRY_COMPARE(script.seen, QStringList{"Statistics"});
    QCOMPARE(script.unexpected, 0);
    // The driver, no longer held by the command, still waits for the thought.
    QTest::qWait(50);
    QCOMPARE(held.Begun(), 1);
    QVERIFY(!held.Thoughts()[0].returned);
    QCOMPARE(t.game.Loop.TurnsPlayed, turnsBefore);
    QVERIFY(ThinkingMark(t)->isVisible());

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(t.window.get(), Qt::Key_Escape);
    QVERIFY(!t.window->isVisible());
    const qint64 took = clock.elapsed();
    QVERIFY2(took < 1000, qPrintable(QStringLiteral("Escape took %1 ms").arg(took)));
    QVERIFY(held.Thoughts()[0].stopped);
    // Nothing plays on after the window has closed.
    QTest::qWait(50);
    QCOMPARE(held.Begun(), 1);
    QCOMPARE(t.game.Loop.TurnsPlayed, turnsBefore);
  }

  // Keys typed while the Expert thinks play no turn: Space (skip to your
  // turn) leaves the thought running; a step key changes the game, so the
  // thought is stopped first and begun again on the game as it now stands.
  void keysTypedDuringTheThoughtPlayNoTurn_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("thoughtsBegun");
    QTest::newRow("Space") << ' ' << 1;
    QTest::newRow("3, step 5") << '3' << 2;
  }

  void keysTypedDuringTheThoughtPlayNoTurn() {
    QFETCH(char, key);
    QFETCH(int, thoughtsBegun);
    HeldThinker held;
    PlayingTable t;
    QVERIFY(EndTurnIntoTheExpertsThought(t, held));
    const int turnsBefore = t.game.Loop.TurnsPlayed;
    QTest::keyClick(t.window.get(), key);
    QTRY_COMPARE(held.Begun(), thoughtsBegun);
    QTest::qWait(50);
    QCOMPARE(held.Begun(), thoughtsBegun);
    QCOMPARE(held.Thoughts()[0].stopped, thoughtsBegun > 1);
    QCOMPARE(t.game.Loop.TurnsPlayed, turnsBefore);
    if (key == '3')
      QCOMPARE(t.game.TransportStep, 5);
  }

  // A key that changes the game, typed after the thought has returned but
  // before the window has heard of it, leaves no stop behind for the thought
  // it begins next.
  void aThoughtJustOverIsNotStopped() {
    HeldThinker held;
    PlayingTable t;
    QVERIFY(EndTurnIntoTheExpertsThought(t, held));
    held.LetGo();
    // Without the event loop, which would hear of it.
    const auto deadline = std::chrono::steady_clock::now() + kHoldAtMost;
    while (!held.Thoughts()[0].returned && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    QVERIFY(held.Thoughts()[0].returned);
    QTest::keyClick(t.window.get(), '3');
    QTRY_VERIFY(held.Begun() >= 2);
    QVERIFY(!held.Thoughts()[1].stopped);
    t.WaitForTheLoop();
    QVERIFY(HumanTurnRunning(t.game));
  }

  // New Game while the Expert thinks: the thought is stopped and over
  // before the command asks anything, no turn of the old game is played, and
  // the new game's Expert turn is thought about afresh.
  void newGameAbandonsTheThoughtCleanly() {
    HeldThinker held;
    PlayingTable t;
    QVERIFY(EndTurnIntoTheExpertsThought(t, held));
    bool overBeforeTheQuestion = false;
    ModalScript script;
    script
        .Then([&](QWidget *modal) {
          overBeforeTheQuestion = held.Thoughts()[0].returned;
          static_cast<QMessageBox *>(modal)->button(QMessageBox::Yes)->click();
        })
        .Then([](QWidget *modal) {
          auto *dialog = static_cast<NewGameDialog *>(modal);
          for (int seat = 0; seat < kSeats; ++seat)
            dialog->typeList(seat)->setCurrentIndex(static_cast<int>(PlayerType::None));
          dialog->typeList(0)->setCurrentIndex(static_cast<int>(PlayerType::Human));
          dialog->typeList(1)->setCurrentIndex(static_cast<int>(PlayerType::Expert));
          QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
    QTest::keyClick(t.window.get(), 'n');
    QCOMPARE(script.seen.first(), QStringLiteral("Abort Current Game?"));
    QCOMPARE(script.unexpected, 0);
    QVERIFY(overBeforeTheQuestion);
    QVERIFY(held.Thoughts()[0].stopped);
    QCOMPARE(t.game.Loop.TurnsPlayed, 0);

    QTRY_COMPARE(held.Begun(), 2);
    const HeldThinker::Thought fresh = held.Thoughts()[1];
    QCOMPARE(fresh.turnsPlayed, 0);
    QCOMPARE(fresh.types[1], PlayerType::Expert);
    QCOMPARE(fresh.types[2], PlayerType::None);
    held.LetGo();
    t.WaitForTheLoop();
    QVERIFY(HumanTurnRunning(t.game));
    // Every pass of the new game was thought first: one per turn played and
    // one for the pass that readied the human's turn.
    QCOMPARE(held.Begun(), 1 + t.game.Loop.TurnsPlayed + 1);
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::ExpertWindowTest)
#include "expert_window_test.moc"
