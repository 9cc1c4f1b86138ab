#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "play/round_loop.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/menus/menus.h"

namespace kordanth {

using testing::AttackFromTo;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

// The even countries are the human seat 0's, the odd ones the Dummy seat 1's.
int ByParity(int country) { return country % 2; }

// Everything the window shows of a game: every label with its colour and
// frame, the End Turn button and the check marks.
QStringList Display(const PlayingTable &t) {
  const MainWindow &w = *t.window;
  QStringList shown;
  for (const OutlinedLabel *label :
       {w.remark(), w.fightStyle(), w.stepLabel(), w.fightType(), w.fightResults(), w.labelStats(),
        w.tradesLabel(), w.cardsTitle(), w.cardsLabel()}) {
    shown << label->text() + " in " + label->textColor().name();
  }
  shown << w.allocation()->text() << w.endButton()->text();
  for (int c = 0; c < kCountries; ++c) {
    const OutlinedLabel *label = w.country(c);
    shown << label->text() + " in " + label->textColor().name() +
                 (label->isFramed() ? " framed" : "");
  }
  for (int command = 0; command <= static_cast<int>(Command::About); ++command) {
    if (const QAction *action = t.session->menus().action(static_cast<Command>(command)))
      shown << action->text() + (action->isChecked() ? " checked" : "");
  }
  return shown;
}

// The file dialog of the next Save Game or Load Game chooses path.
void ChooseInFileDialog(ModalScript &script, const QString &path) {
  script.Then([path](QWidget *modal) {
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY(dialog != nullptr);
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept();
  });
}

} // namespace

class ExactSaveWindowTest : public QObject {
  Q_OBJECT

private slots:
  // Saved in the middle of a human turn of round 12, with armies left to place
  // and cards in hand, then loaded after play went on: the game and the window
  // are as they were, and the same clicks bring the same dice.
  void aSaveInTheMiddleOfAHumanTurnLoadsAsItWas() {
    PlayingTable t;
    Game &g = t.game;
    t.PlayFrom(ByParity, 3);
    t.Key('v'); // Trade Later: the cards stay in hand
    t.Key('d'); // fight till death
    for (int round = 1; round < 12; ++round) {
      QCOMPARE(g.CurrentPlayer, 0);
      const auto [from, to] = AttackFromTo(g, 0);
      t.Key('5');
      t.Click(from); // the whole pool, and the country selected
      if (round <= 3)
        t.Click(to);
      t.EndTurn();
    }
    QCOMPARE(g.Round, 12);
    QCOMPARE(g.CurrentPlayer, 0);
    QVERIFY(g.HandSize[0] > 0);
    t.Key('1');
    t.Key('z'); // a safe attack, from now on
    const int placeOn = AttackFromTo(g, 0).first;
    t.Click(placeOn);
    t.Click(placeOn);
    QVERIFY(g.Players[0].Pool > 0);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("turn12.sav"));
    ModalScript script;
    ChooseInFileDialog(script, path);
    t.session->menus().action(Command::SaveGame)->trigger();
    QVERIFY(script.finished());
    const std::string saved = ExactSavedGameText(g, t.gen);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), saved);
    const QStringList shown = Display(t);

    const auto playOn = [&] {
      t.Key('5');
      t.Click(placeOn);
      t.Click(AttackFromTo(g, 0).second);
      t.EndTurn();
      return std::pair{ExactSavedGameText(g, t.gen), Display(t)};
    };
    const auto after = playOn();
    QCOMPARE(g.Round, 13);

    ChooseInFileDialog(script, path);
    t.session->menus().action(Command::LoadGame)->trigger();
    t.WaitForTheLoop();
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(ExactSavedGameText(g, t.gen), saved);
    QCOMPARE(Display(t), shown);
    QCOMPARE(t.window->endButton()->text(), QStringLiteral("End Turn 12"));

    const auto again = playOn();
    QCOMPARE(again.first, after.first);
    QCOMPARE(again.second, after.second);
  }

  // The first New Game dialog cancelled, then Save Game: the state before any
  // game is written, and Load Game brings it back over a game begun since,
  // with no game running.
  void aSaveBeforeAnyGameIsWrittenAndLoadsBack() {
    PlayingTable t;
    Game &g = t.game;
    ModalScript script;
    script.Then([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    t.session->Begin();
    QCOMPARE(script.seen, QStringList{"New Game"});
    QVERIFY(!g.Loop.Running);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("before.sav"));
    ChooseInFileDialog(script, path);
    t.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
    QTest::keySequence(t.window.get(), QKeySequence("Ctrl+G"));
    QVERIFY(script.finished());
    QCOMPARE(script.seen.size(), 2); // the file dialog, and no message after it
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string saved = file.readAll().toStdString();
    QCOMPARE(saved, SavedGameText(g));

    t.PlayFrom(ByParity, 3);
    QVERIFY(HumanTurnRunning(g));
    ChooseInFileDialog(script, path);
    t.session->menus().action(Command::LoadGame)->trigger();
    t.WaitForTheLoop();
    QVERIFY(script.finished());
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(SavedGameText(g), saved);
    QVERIFY(!g.Loop.Running);
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::ExactSaveWindowTest)
#include "exact_save_window_test.moc"
