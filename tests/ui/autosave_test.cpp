// The game in progress kept on disk by the window: written as the exact game
// after every click that changes it and whenever the round loop comes to
// rest, given back by Resume Last Game, and removed once a game has been
// played to its end.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "model/board.h"
#include "play/round_loop.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/board/status_line.h"
#include "ui/input/map_guide.h"
#include "ui/session/autosave.h"

namespace kordanth {

using testing::AttackFromTo;
using testing::ByParity;
using testing::kCalifornia;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

QByteArray FileText(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString AutosaveOf(const PlayingTable &t) {
  return t.data.filePath(QStringLiteral("autosave.sav"));
}

// Starts the next run and tells Yes to its offer of the kept game; returns
// what the boxes said.
QStringList ResumeAtStart(PlayingTable &next) {
  ModalScript script;
  script.Press(QMessageBox::Yes);
  next.session->Begin();
  next.WaitForTheLoop();
  return script.seen;
}

} // namespace

class AutosaveTest : public QObject {
  Q_OBJECT

private slots:
  // A write that fails is told once on the status line, and again only
  // after a later write has succeeded.
  void aFailedWriteIsToldOnceUntilAWriteSucceeds() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Key('1');
    QVERIFY(t.game.Players[0].Pool >= 3);
    const auto hint = [&t] { return t.session->guide().statusLine()->hint()->text(); };
    const QString told = QStringLiteral("The game in progress could not be kept: ");
    QDir data(t.data.path());
    // The turn's start is kept in the background; once it is written, a
    // folder takes the file's place.
    QTRY_VERIFY(QFile::exists(AutosaveOf(t)));
    QVERIFY(QFile::remove(AutosaveOf(t)));
    QVERIFY(data.mkdir(QStringLiteral("autosave.sav")));

    t.Click(kCalifornia);
    QTRY_VERIFY(hint().startsWith(told));
    QVERIFY2(!hint().contains('\n'), qPrintable(hint()));
    t.Click(kCalifornia); // clears the hint, and fails again
    QTest::qWait(300);
    QCOMPARE(hint(), QString());

    QVERIFY(data.rmdir(QStringLiteral("autosave.sav")));
    t.Click(kCalifornia);
    QTRY_VERIFY(QFile::exists(AutosaveOf(t)));
    QVERIFY(QFile::remove(AutosaveOf(t)));
    QVERIFY(data.mkdir(QStringLiteral("autosave.sav")));
    t.Click(kCalifornia);
    QTRY_VERIFY(hint().startsWith(told));
  }

  void theFileFollowsTheGameAndGivesItBack() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Key('5');
    t.Click(4);
    t.EndTurn(); // the Dummy's turn, then the human's next one
    QCOMPARE(t.game.Round, 2);
    const QByteArray kept = QByteArray::fromStdString(ExactSavedGameText(t.game, t.gen));
    QTRY_COMPARE(FileText(AutosaveOf(t)), kept);

    // The next run asks, and Yes gives back exactly this game.
    PlayingTable next(99);
    QVERIFY(QFile::copy(AutosaveOf(t), AutosaveOf(next)));
    QCOMPARE(ResumeAtStart(next), QStringList{"A game was left unfinished. Resume it?"});
    QCOMPARE(QByteArray::fromStdString(ExactSavedGameText(next.game, next.gen)), kept);
    QVERIFY(HumanTurnRunning(next.game));
    QCOMPARE(next.window->endButton()->text(), QStringLiteral("End Turn 2"));
  }

  // The program dies without closing its window: what the human did since
  // the last computer turn is in the file all the same.
  void everyClickIsKeptForAResumeAfterACrash() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    while (t.game.Players[0].Pool > 0)
      t.Click(kCalifornia);
    const auto [from, to] = AttackFromTo(t.game, 0);
    if (t.game.Players[0].Selected != from) // the last placement selects
      t.Click(from);
    t.Click(to);
    QCOMPARE(t.game.Loop.TurnsPlayed, 0);
    const QByteArray atTheCrash = QByteArray::fromStdString(ExactSavedGameText(t.game, t.gen));
    QTRY_COMPARE(FileText(AutosaveOf(t)), atTheCrash);

    PlayingTable next(99);
    QVERIFY(QFile::copy(AutosaveOf(t), AutosaveOf(next)));
    ResumeAtStart(next);
    QCOMPARE(QByteArray::fromStdString(ExactSavedGameText(next.game, next.gen)), atTheCrash);
    QVERIFY(next.game.Countries[kCalifornia].Armies > 3);
    QCOMPARE(next.game.Players[0].Pool, 0);
  }

  void noStartsTheNewGameDialogAndKeepsTheFile() {
    PlayingTable t;
    QFile file(AutosaveOf(t));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    ModalScript script;
    script.Press(QMessageBox::No).Then([](QWidget *dialog) {
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    t.session->Begin();
    QCOMPARE(script.seen, (QStringList{"A game was left unfinished. Resume it?", "New Game"}));
    t.window->close(); // no game runs: the file stays as it was
    QCOMPARE(FileText(AutosaveOf(t)), QByteArray("kept"));
  }

  void aGamePlayedToItsEndRemovesTheFile() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.EndTurn(); // refused: armies to place; nothing is written
    QVERIFY(!QFile::exists(AutosaveOf(t)));
    t.window->close(); // closing keeps the game under way
    QVERIFY(QFile::exists(AutosaveOf(t)));

    // The game ends: the seat of the human holds every country.
    Game ended = t.game;
    for (int c = 0; c < kCountries; ++c)
      SetOwner(ended, c, 0);
    ended.Players[0].CountryCount = kCountries;
    ended.Players[1].CountryCount = 0;
    ended.Loop.Running = false;
    ended.Loop.TurnsPlayed = 3;
    Autosave(AutosaveOf(t), [](const std::string &) {}).Keep(ended, t.gen);
    QVERIFY(!QFile::exists(AutosaveOf(t)));
  }

  // Every seat left is a Dummy: the game ends stalled before any turn, and
  // the next start offers nothing.
  void aGameEndedStalledBeforeItsFirstTurnRemovesTheFile() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Autosave autosave(AutosaveOf(t), [](const std::string &) {});
    Game stalled = t.game;
    autosave.Keep(stalled, t.gen);
    autosave.Finish();
    QVERIFY(QFile::exists(AutosaveOf(t)));

    for (int seat = 0; seat < kSeats; ++seat)
      if (stalled.Players[seat].PType != PlayerType::None)
        stalled.Players[seat].PType = PlayerType::Dummy;
    stalled.Loop.Running = false;
    QCOMPARE(stalled.Loop.TurnsPlayed, 0);
    QVERIFY(NoSeatCanAttack(stalled));
    autosave.Keep(stalled, t.gen);
    autosave.Finish();
    QVERIFY(!QFile::exists(AutosaveOf(t)));
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::AutosaveTest)
#include "autosave_test.moc"
