// The game log's own window: it opens wholly on the screen, keeps the place
// and size the player gave it from one run to the next, wraps its lines, and
// keeps what it told when a game is loaded to go on where it stood.
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/widgets/window_placement.h"

namespace kordanth {

using testing::AttackFromTo;
using testing::ByParity;
using testing::kCalifornia;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

QRect Available(const PlayingTable &t) { return t.window->screen()->availableGeometry(); }

// F7, as the player opens and closes the log.
GameLog &ToggleLog(PlayingTable &t) {
  QTest::keyClick(t.window.get(), Qt::Key_F7);
  return t.session->gameLog();
}

} // namespace

class GameLogWindowTest : public QObject {
  Q_OBJECT

private slots:
  void opensWhollyOnTheScreen() {
    PlayingTable t;
    GameLog &log = ToggleLog(t);
    QVERIFY(log.isVisible());
    QVERIFY2(Available(t).contains(log.frameGeometry()),
             qPrintable(QStringLiteral("the log at %1,%2 %3x%4")
                            .arg(log.x())
                            .arg(log.y())
                            .arg(log.width())
                            .arg(log.height())));
  }

  void framesBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("expected");
    // On a 1600 x 900 screen, a log 420 x 560.
    QTest::newRow("room on the right") << QRect(0, 0, 900, 700) << QRect(908, 0, 420, 560);
    QTest::newRow("room on the left only") << QRect(600, 50, 900, 700) << QRect(172, 50, 420, 560);
    QTest::newRow("no room beside") << QRect(0, 0, 1264, 700) << QRect(1180, 0, 420, 560);
    QTest::newRow("low on the screen") << QRect(0, 600, 900, 300) << QRect(908, 340, 420, 560);
  }

  void framesBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(QRect, expected);
    QCOMPARE(FrameBeside(main, QSize(420, 560), QRect(0, 0, 1600, 900)), expected);
  }

  void keepsThePlaceThePlayerGaveItFromRunToRun() {
    const QRect chosen(30, 40, 300, 250);
    std::map<std::string, std::string> stored;
    {
      PlayingTable t;
      GameLog &log = ToggleLog(t);
      log.setGeometry(chosen); // moved and resized by the player
      ToggleLog(t);
      QVERIFY(!log.isVisible());
      ToggleLog(t);
      QCOMPARE(log.geometry(), chosen);
      t.window->close();
      stored = t.settings.values;
    }
    QCOMPARE(QString::fromStdString(stored["GameLogGeometry"]), QStringLiteral("30 40 300 250"));
    PlayingTable next(7, stored);
    QCOMPARE(ToggleLog(next).geometry(), chosen);
  }

  // A place on a screen that is gone, or larger than the screen.
  void aKeptPlaceOffTheScreenIsBroughtBack() {
    for (const char *kept : {"5000 4000 300 250", "-900 -700 300 250", "0 0 9000 9000"}) {
      PlayingTable t(7, {{"GameLogGeometry", kept}});
      QVERIFY2(Available(t).contains(ToggleLog(t).frameGeometry()), kept);
    }
  }

  void aFightIsReadWithoutScrollingSideways() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    while (t.game.Players[0].Pool > 0)
      t.Click(kCalifornia);
    GameLog &log = ToggleLog(t);
    log.resize(220, 300);
    const auto [from, to] = AttackFromTo(t.game, 0);
    if (t.game.Players[0].Selected != from) // the last placement selects
      t.Click(from);
    t.Click(to);
    QVERIFY(log.text().contains(QStringLiteral("attacks")));
    auto *text = log.findChild<QPlainTextEdit *>();
    QTRY_COMPARE(text->horizontalScrollBar()->maximum(), 0);
  }

  void loadingAnExactGameKeepsTheLogUnderAHeading() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Click(kCalifornia);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("placed.sav"));
    QVERIFY(!SaveGameFile(path.toStdString(), t.game, t.gen));
    t.Click(kCalifornia);
    const QString before = t.session->gameLog().text();
    QVERIFY(before.contains(QStringLiteral("Player 1")));

    ModalScript script;
    script.Then([path](QWidget *dialog) { testing::ChooseInFileDialog(dialog, path); });
    QTest::keyClick(t.window.get(), Qt::Key_O, Qt::ControlModifier);
    t.WaitForTheLoop();
    QVERIFY(script.finished());
    t.Click(kCalifornia);
    const QString after = t.session->gameLog().text();
    QVERIFY(after.startsWith(before));
    const QString told = after.mid(before.size());
    const qsizetype heading = told.indexOf(QStringLiteral("=== Loaded from ") + path + " ===");
    QVERIFY2(heading >= 0, qPrintable(told));
    // The round goes on under a heading of its own, then the new placement.
    QVERIFY(told.indexOf(QStringLiteral("=== Round 1 ===")) > heading);
  }

  void resumingAtStartKeepsTheLogUnderAHeading() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.window->close(); // the game is kept
    PlayingTable next(99);
    const QString kept = next.data.filePath(QStringLiteral("autosave.sav"));
    QVERIFY(QFile::copy(t.data.filePath(QStringLiteral("autosave.sav")), kept));
    ModalScript script;
    script.Press(QMessageBox::Yes);
    next.session->Begin();
    next.WaitForTheLoop();
    QVERIFY(next.session->gameLog().text().contains(QStringLiteral("=== Loaded from ") + kept));
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::GameLogWindowTest)
#include "game_log_window_test.moc"
