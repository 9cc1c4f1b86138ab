// A whole game through the window with a human seat, played by a fixed
// script of clicks and keys from a fixed seed: the saved file at the end is
// pinned (as the window played it when it still ran every computer turn in
// one call), so that a change to how the window drives the game that changes
// a single die or move fails here.
#include <QCryptographicHash>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "play/round_loop.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/playing_table.h"

namespace kordanth {

using testing::ModalScript;
using testing::PlayingTable;

namespace {

constexpr int kHuman = 0;

const Country &At(const Game &game, int c) { return game.Countries[static_cast<std::size_t>(c)]; }

// The human seat's strongest country with an enemy neighbour, and that neighbour.
std::pair<int, int> StrongestAttack(const Game &game) {
  std::pair<int, int> best{-1, -1};
  for (int c = 0; c < kCountries; ++c) {
    if (At(game, c).Owner != kHuman)
      continue;
    for (int n : At(game, c).Borders) {
      if (n >= 0 && At(game, n).Owner != kHuman &&
          (best.first < 0 || At(game, c).Armies > At(game, best.first).Armies))
        best = {c, n};
    }
  }
  return best;
}

void WaitForTheLoop(const Game &game) {
  QVERIFY(QTest::qWaitFor([&] { return !game.Loop.Running || HumanTurnRunning(game); }, 60000));
}

// One human turn: every army on the strongest front, then up to three
// attacks from there on one neighbour, then End Turn.
void PlayHumanTurn(PlayingTable &t) {
  Game &g = t.game;
  const auto [source, target] = StrongestAttack(g);
  QVERIFY(source >= 0);
  t.Key('5');
  while (g.Players[kHuman].Pool > 0 && HumanTurnRunning(g))
    t.Click(source);
  t.Click(source);
  for (int attack = 0; attack < 3 && At(g, target).Owner != kHuman && At(g, source).Armies > 3;
       ++attack) {
    t.Click(target);
  }
  QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
}

// The first 950 lines: the part of the file every reader of the format reads.
QByteArray HashOfTheBoardLines(const std::string &path) {
  std::ifstream lines(path);
  std::string line, head;
  for (int n = 0; n < 950 && std::getline(lines, line); ++n)
    head += line + "\n";
  return QCryptographicHash::hash(QByteArray::fromStdString(head), QCryptographicHash::Sha256)
      .toHex();
}

} // namespace

class ScriptedGameTest : public QObject {
  Q_OBJECT

private slots:
  void aScriptedGameEndsInThePinnedSavedFile() {
    PlayingTable t(2026);
    Game &g = t.game;
    g.DisplayLog = false;
    g.Players[0].PType = PlayerType::Human;
    g.Players[1].PType = PlayerType::Hard;
    g.Players[2].PType = PlayerType::Medium;
    g.Players[3].PType = PlayerType::Dummy;
    for (int seat = 4; seat < kSeats; ++seat)
      g.Players[seat].PType = PlayerType::None;
    // The New Game dialog keeps the seats; trade-in boxes are simply closed.
    ModalScript script;
    script.Then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
    t.session->Run(Command::NewGame);
    WaitForTheLoop(g);
    for (int turn = 0; turn < 40 && HumanTurnRunning(g); ++turn) {
      PlayHumanTurn(t);
      WaitForTheLoop(g);
    }
    // The human seat falls in round 14 and a computer seat goes on to win.
    QCOMPARE(g.Round, 14);
    QVERIFY(!g.Loop.Running);
    QCOMPARE(g.Players[kHuman].CountryCount, 0);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("scripted.sav")).toStdString();
    QVERIFY(!SaveGameFile(path, g, t.gen));
    QCOMPARE(HashOfTheBoardLines(path),
             QByteArray("f8b7bcb5398c235ae69fdc17445e24beb29a32170f4b463106226f518b9d3b0c"));
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::ScriptedGameTest)
#include "scripted_game_test.moc"
