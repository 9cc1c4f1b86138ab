// Clicks and keys the rules refuse: each shows its hint on the status line,
// in one line, and leaves the game as it was; the next accepted action
// clears it.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

#include "model/board.h"
#include "play/turn_hints.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/map_board.h"
#include "ui/map_guide.h"
#include "ui/status_line.h"

namespace kordanth {

using testing::ByParity;
using testing::kBritishColumbia;
using testing::kCalifornia;
using testing::kManitoba;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

Country &CountryOf(Game &game, int c) { return game.Countries[static_cast<std::size_t>(c)]; }

// An enemy country that does not border c.
int FarEnemy(const Game &game, int c) {
  for (int e = 1; e < kCountries; e += 2) {
    if (!IsNeighbour(game, c, e) && !IsNeighbour(game, e, c))
      return e;
  }
  return -1;
}

// An own country with two own neighbours, and those neighbours.
std::array<int, 3> OwnCountryWithTwoOwnNeighbours(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    if (game.Countries[static_cast<std::size_t>(c)].Owner != 0)
      continue;
    std::vector<int> own;
    for (int n : game.Countries[static_cast<std::size_t>(c)].Borders) {
      if (n >= 0 && game.Countries[static_cast<std::size_t>(n)].Owner == 0)
        own.push_back(n);
    }
    if (own.size() >= 2)
      return {c, own[0], own[1]};
  }
  return {-1, -1, -1};
}

// All 7 armies on California, which is then selected.
void PlaceAllOnCalifornia(PlayingTable &t) {
  t.Key('5');
  t.Click(kCalifornia);
}

QString Hint(const PlayingTable &t) { return t.session->guide().statusLine()->hint()->text(); }

struct Refusal {
  const char *name;
  std::function<void(PlayingTable &)> setUp;
  std::function<void(PlayingTable &)> act;
  const char *hint;
  // The selection some refusals have always changed; the rest keep it.
  std::optional<int> selectedAfter = std::nullopt;
};

std::vector<Refusal> Refusals() {
  return {
      {"End Turn with armies left", [](PlayingTable &) {}, [](PlayingTable &t) { t.EndTurn(); },
       kHintPlaceBeforeEnding},
      {"an attack before placing every army", [](PlayingTable &) {},
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintPlaceBeforeAttacking},
      {"a foreign country with nothing selected",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         QTest::mouseClick(t.window->board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 30));
       },
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintSelectFirst},
      {"a target that is no neighbour", PlaceAllOnCalifornia,
       [](PlayingTable &t) { t.Click(FarEnemy(t.game, kCalifornia)); }, kHintNotANeighbour, -1},
      {"an attack from a country with one army",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         SetArmies(t.game, kCalifornia, 1);
       },
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintOneArmyCannotAttack, -1},
      {"a move from a country with one army",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         SetArmies(t.game, kCalifornia, 1);
       },
       [](PlayingTable &t) { t.Click(kBritishColumbia); }, kHintOneArmyCannotMove,
       kBritishColumbia},
      {"selecting a country with one army",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         QTest::mouseClick(t.window->board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 30));
         SetArmies(t.game, kBritishColumbia, 1);
       },
       [](PlayingTable &t) { t.Click(kBritishColumbia); }, kHintOneArmyCannotAct},
      {"an attack after the free move",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         t.game.Players[0].FreeMove = kBritishColumbia;
       },
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintNoAttackAfterFreeMove},
      {"a second free move",
       [](PlayingTable &t) {
         const auto [from, moved, other] = OwnCountryWithTwoOwnNeighbours(t.game);
         t.Key('5');
         t.Click(from);
         t.game.Players[0].FreeMove = moved;
       },
       [](PlayingTable &t) { t.Click(OwnCountryWithTwoOwnNeighbours(t.game)[2]); },
       kHintOneFreeMove},
      {"start armies on an enemy country",
       [](PlayingTable &t) { t.game.Players[0].StartArmiesLeft = 3; },
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintStartArmiesOnOwnLand},
      {"a claim of a country already taken",
       [](PlayingTable &t) { t.game.Phase = GamePhase::Claim; },
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintClaimAFreeCountry},
  };
}

} // namespace

class TurnHintsWindowTest : public QObject {
  Q_OBJECT

private slots:
  void eachRefusalShowsItsHintOnOneLineAndChangesNothing_data() {
    QTest::addColumn<int>("row");
    const std::vector<Refusal> refusals = Refusals();
    for (std::size_t row = 0; row < refusals.size(); ++row)
      QTest::newRow(refusals[row].name) << static_cast<int>(row);
  }

  void eachRefusalShowsItsHintOnOneLineAndChangesNothing() {
    QFETCH(int, row);
    const Refusal refusal = Refusals()[static_cast<std::size_t>(row)];
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    refusal.setUp(t);
    QVERIFY(Hint(t).isEmpty());
    const std::string before = ExactSavedGameText(t.game, t.gen);
    const int selected = t.game.Players[0].Selected;

    ModalScript noBox;
    refusal.act(t);
    QCOMPARE(noBox.seen, QStringList());
    QCOMPARE(noBox.unexpected, 0);
    QCOMPARE(t.game.Players[0].Selected, refusal.selectedAfter.value_or(selected));
    t.game.Players[0].Selected = selected;
    QCOMPARE(ExactSavedGameText(t.game, t.gen), before);
    QCOMPARE(t.game.CurrentPlayer, 0);

    const QString hint = Hint(t);
    QCOMPARE(hint, QString::fromUtf8(refusal.hint));
    QVERIFY(!hint.contains(QLatin1Char('\n')));
    const QLabel *label = t.session->guide().statusLine()->hint();
    QVERIFY(label->isVisible());
    QVERIFY(label->fontMetrics().horizontalAdvance(hint) <= label->width());
  }

  void theNextAcceptedActionClearsTheHint() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.EndTurn();
    QCOMPARE(Hint(t), QString::fromUtf8(kHintPlaceBeforeEnding));
    t.Click(kManitoba);
    QCOMPARE(Hint(t), QString::fromUtf8(kHintPlaceBeforeAttacking));
    t.Click(kCalifornia); // one army placed
    QCOMPARE(CountryOf(t.game, kCalifornia).Armies, 4);
    QVERIFY(Hint(t).isEmpty());
  }

  // The status line belongs to the session's window; the board keeps its size.
  void theStatusLineSitsUnderTheBoard() {
    PlayingTable t;
    const StatusLine *line = t.session->guide().statusLine();
    QCOMPARE(t.window->statusBar(), line);
    QCOMPARE(t.window->board()->size(), QSize(912, 584));
    QVERIFY(line->geometry().top() >= t.window->board()->geometry().bottom());
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::TurnHintsWindowTest)
#include "turn_hints_window_test.moc"
