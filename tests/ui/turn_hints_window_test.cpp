// Clicks and keys the rules refuse: each shows its hint on the status line,
// in one line, and leaves the game as it was; the next accepted action
// clears it.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

#include "cards/cards.h"
#include "model/board.h"
#include "play/turn_hints.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/input/map_guide.h"

namespace kordanth {

using testing::ByParity;
using testing::kBritishColumbia;
using testing::kCalifornia;
using testing::kManitoba;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

// Writable access to one country of the game.
Country &CountryOf(Game &game, int c) { return game.Countries[static_cast<std::size_t>(c)]; }

// An enemy country that does not border c.
int FarEnemy(const Game &game, int c) {
  // Only odd countries are tried, as ByParity gives them to the enemy. IsNeighbour is asked both
  // ways, so a one-way border also counts. Returns -1 when every odd country borders c.
  for (int e = 1; e < kCountries; e += 2) {
    if (!IsNeighbour(game, c, e) && !IsNeighbour(game, e, c))
      return e;
  }
  return -1;
}

// An own country with two own neighbours, and those neighbours.
std::array<int, 3> OwnCountryWithTwoOwnNeighbours(const Game &game) {
  // The first own country in index order with two own neighbours, taken in its border order. The
  // second-free-move row calls this in setUp and again in act, and gets the same triple while
  // ownership is unchanged.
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
  // With the pool of 7 on the 3 armies already there, California ends at 10, as the tests below
  // count.
  t.Key('5');
  t.Click(kCalifornia);
}

// Empty when the status line shows no hint.
QString Hint(const PlayingTable &t) { return t.session->guide().statusLine()->hint()->text(); }

QString Name(const PlayingTable &t, int c) {
  return QString::fromStdString(t.game.Countries[static_cast<std::size_t>(c)].Name);
}

int Armies(const PlayingTable &t, int c) {
  return t.game.Countries[static_cast<std::size_t>(c)].Armies;
}

// The hint shows in full on the status line's one line.
void ExpectHintFits(const PlayingTable &t) {
  // Hint() reads the same label.
  const QLabel *label = t.session->guide().statusLine()->hint();
  QVERIFY(!label->text().contains(QLatin1Char('\n')));
  // Measured in the label's own font, the text's single-line width must not exceed the label's.
  QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
}

// One refused action: setUp brings the game to the state, act does the refused input, and hint is
// the text expected after it.
struct Refusal {
  const char *name;
  std::function<void(PlayingTable &)> setUp;
  std::function<void(PlayingTable &)> act;
  const char *hint;
  // The selection some refusals have always changed; the rest keep it.
  std::optional<int> selectedAfter = std::nullopt;
};

// Built afresh on each call; the data function uses only the names, and the test rebuilds the list
// to fetch its row.
std::vector<Refusal> Refusals() {
  return {
      {"End Turn with armies left", [](PlayingTable &) {}, [](PlayingTable &t) { t.EndTurn(); },
       kHintPlaceBeforeEnding},
      {"an attack before placing every army", [](PlayingTable &) {},
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintPlaceBeforeAttacking},
      {"a foreign country with nothing selected",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         // A click on the board at a fixed point, so that nothing stays selected, as this row's
         // name requires.
         QTest::mouseClick(t.window->board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 30));
       },
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintSelectFirst},
      {"a target that is no neighbour", PlaceAllOnCalifornia,
       [](PlayingTable &t) { t.Click(FarEnemy(t.game, kCalifornia)); }, kHintNotANeighbour, -1},
      {"an attack from a country with one army",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         // California stays selected, now with a single army.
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
         // Deselects first, then leaves British Columbia one army to be clicked.
         SetArmies(t.game, kBritishColumbia, 1);
       },
       [](PlayingTable &t) { t.Click(kBritishColumbia); }, kHintOneArmyCannotAct},
      {"an attack after the free move",
       [](PlayingTable &t) {
         PlaceAllOnCalifornia(t);
         // Records the free move as made, without moving any army.
         t.game.Players[0].FreeMove = kBritishColumbia;
       },
       [](PlayingTable &t) { t.Click(kManitoba); }, kHintNoAttackAfterFreeMove},
      {"a second free move",
       [](PlayingTable &t) {
         const auto [from, moved, other] = OwnCountryWithTwoOwnNeighbours(t.game);
         t.Key('5');
         t.Click(from);
         // The free move is recorded into the first own neighbour; act then clicks the second.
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
  // One row per Refusal, named by it and carrying only its index.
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
    // No hint before act, so the hint checked later comes from the act itself.
    QVERIFY(Hint(t).isEmpty());
    // The saved-game text, generator included, serves as a snapshot of the whole state.
    const std::string before = ExactSavedGameText(t.game, t.gen);
    const int selected = t.game.Players[0].Selected;

    // A script with no steps: any window that opened would be recorded and rejected, so an empty
    // seen and zero unexpected show none opened. It must exist before act for its timer to run
    // during it.
    ModalScript noBox;
    refusal.act(t);
    QCOMPARE(noBox.seen, QStringList());
    QCOMPARE(noBox.unexpected, 0);
    QCOMPARE(t.game.Players[0].Selected, refusal.selectedAfter.value_or(selected));
    // Restoring the selection before the comparison keeps an expected selection change from
    // counting as a change.
    t.game.Players[0].Selected = selected;
    QCOMPARE(ExactSavedGameText(t.game, t.gen), before);
    // The refusal did not pass the turn.
    QCOMPARE(t.game.CurrentPlayer, 0);

    const QString hint = Hint(t);
    QCOMPARE(hint, QString::fromUtf8(refusal.hint));
    QVERIFY(!hint.contains(QLatin1Char('\n')));
    const QLabel *label = t.session->guide().statusLine()->hint();
    QVERIFY(label->isVisible());
    // The hint fits the label on one line.
    QVERIFY(label->fontMetrics().horizontalAdvance(hint) <= label->width());
  }

  void theNextAcceptedActionClearsTheHint() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    // Refused, since all 7 armies are still in the pool.
    t.EndTurn();
    QCOMPARE(Hint(t), QString::fromUtf8(kHintPlaceBeforeEnding));
    t.Click(kManitoba);
    QCOMPARE(Hint(t), QString::fromUtf8(kHintPlaceBeforeAttacking));
    t.Click(kCalifornia); // one army placed
    QCOMPARE(CountryOf(t.game, kCalifornia).Armies, 4);
    // The accepted placement cleared the hint left by both refusals.
    QVERIFY(Hint(t).isEmpty());
  }

  // Clicks that act but whose effect the board alone does not make plain say
  // what they did and what the next click does; the rules act as always.
  void aConqueredCountryClickedAgainTakesOneMoreArmyAndSaysSo() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Key('5');
    t.Click(kCalifornia); // 10 armies, selected
    t.Key('1');
    t.Key('d'); // fight till death
    // One defender left, so California's attack can take Manitoba.
    SetArmies(t.game, kManitoba, 1);
    ModalScript noBox;
    t.Click(kManitoba);
    QCOMPARE(CountryOf(t.game, kManitoba).Owner, 0);
    const int left = Armies(t, kCalifornia);
    const int movedIn = Armies(t, kManitoba);
    // More than 2 left so that one more army can move in.
    QVERIFY(left > 2);
    QCOMPARE(Hint(t), QStringLiteral("%1 is yours: click it to move more armies in from %2.")
                          .arg(Name(t, kManitoba), Name(t, kCalifornia)));
    ExpectHintFits(t);

    t.Click(kManitoba);
    // The second click on the conquered country moves exactly one army.
    QCOMPARE(Armies(t, kManitoba), movedIn + 1);
    QCOMPARE(Armies(t, kCalifornia), left - 1);
    QCOMPARE(Hint(t), QStringLiteral("1 army moved from %1 to %2. Click %2 again to move more, "
                                     "or attack on.")
                          .arg(Name(t, kCalifornia), Name(t, kManitoba)));
    ExpectHintFits(t);
    QCOMPARE(noBox.seen, QStringList());
  }

  void theSelectedCountryClickedAgainIsDeselectedAndSaysSo() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    PlaceAllOnCalifornia(t);
    QCOMPARE(t.game.Players[0].Selected, kCalifornia);
    t.Click(kCalifornia);
    QCOMPARE(t.game.Players[0].Selected, -1);
    QVERIFY(!t.window->country(kCalifornia)->isFramed());
    QCOMPARE(Hint(t), QStringLiteral("%1 is no longer selected: click one of your countries to "
                                     "attack or move from it.")
                          .arg(Name(t, kCalifornia)));
    ExpectHintFits(t);
    t.Click(kManitoba); // refused as before, and the refusal says why
    QCOMPARE(Hint(t), QString::fromUtf8(kHintSelectFirst));
  }

  // Every click of the free move says where it stands; the one that leaves
  // the source nothing to spare says that it ended the turn.
  void aFreeMoveSaysWhatItMovedAndWhenItEndedTheTurn() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    PlaceAllOnCalifornia(t); // 10 armies
    t.Key('3');              // moves of 5
    ModalScript script;
    // Answers the question that the first move between own countries asks.
    script.Press(QMessageBox::Yes);
    t.Click(kBritishColumbia);
    QCOMPARE(script.seen, QStringList{"Is this The Free Move?"});
    QCOMPARE(Armies(t, kCalifornia), 5);
    QCOMPARE(Hint(t), QStringLiteral("Free move: 5 armies moved from %1 to %2. Click %2 again to "
                                     "move more, or end the turn.")
                          .arg(Name(t, kCalifornia), Name(t, kBritishColumbia)));
    ExpectHintFits(t);

    // A bare mouseClick rather than t.Click, so that the hint can be read before the loop plays
    // the other seat.
    QTest::mouseClick(t.window->country(kBritishColumbia), Qt::LeftButton);
    // Moves of 5, but California has only 4 to spare: 5 - 4 = 1 left, and British Columbia has 3 +
    // 5 + 4 = 12.
    QCOMPARE(Armies(t, kCalifornia), 1);
    QCOMPARE(Armies(t, kBritishColumbia), 12);
    // The turn has ended and the next has not started yet.
    QCOMPARE(t.game.CurrentPlayer, -1);
    const QString ended = QStringLiteral("Free move: 4 armies moved from %1 to %2, and %1 has "
                                         "none to spare: that ended your turn.")
                              .arg(Name(t, kCalifornia), Name(t, kBritishColumbia));
    QCOMPARE(Hint(t), ended);
    ExpectHintFits(t);
    t.WaitForTheLoop();
    // The hint outlives the Dummy's turn into round 2.
    QCOMPARE(t.game.Round, 2);
    QCOMPARE(Hint(t), ended);
    QCOMPARE(script.unexpected, 0);
  }

  void aClickOnCardsThatMakeNoSetSaysWhy_data() {
    QTest::addColumn<QList<int>>("hand");
    QTest::addColumn<QString>("hint");
    QTest::newRow("no cards") << QList<int>{} << QString::fromUtf8(kHintNoCards);
    QTest::newRow("two infantry and a cavalry")
        << QList<int>{0, 1, 14} << QString::fromUtf8(kHintNoSet);
    QTest::newRow("two of two kinds") << QList<int>{0, 14, 1, 15} << QString::fromUtf8(kHintNoSet);
  }

  void aClickOnCardsThatMakeNoSetSaysWhy() {
    QFETCH(QList<int>, hand);
    QFETCH(QString, hint);
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    for (int card : hand) {
      // Cards are given directly, with the draw count kept in step.
      GiveCard(g, 0, card);
      ++g.DrawCount;
    }
    // The label is refreshed by hand, since the cards came without a draw.
    t.ctx().ui.UpdateCardsLabel(0);
    // A copy for checking afterwards that no hand changed.
    const auto hands = g.Hands;
    ModalScript noBox;
    // The cards label and its title must each give the same hint.
    for (QWidget *cards : {static_cast<QWidget *>(t.window->cardsLabel()),
                           static_cast<QWidget *>(t.window->cardsTitle())}) {
      QTest::mouseClick(cards, Qt::LeftButton);
      QCOMPARE(Hint(t), hint);
      ExpectHintFits(t);
      // Places one army on California, an accepted action.
      t.Click(kCalifornia); // an accepted click clears it
      QVERIFY(Hint(t).isEmpty());
    }
    QCOMPARE(noBox.seen, QStringList());
    QCOMPARE(g.TradeInCount, 0);
    QCOMPARE(g.HandSize[0], static_cast<int>(hand.size()));
    QVERIFY(g.Hands == hands);
    // Each loop pass placed one army on California: 7 - 2.
    QCOMPARE(g.Players[0].Pool, 7 - 2); // only the two placements
  }

  // The status line belongs to the session's window; the board keeps its size.
  void theStatusLineSitsUnderTheBoard() {
    PlayingTable t;
    const StatusLine *line = t.session->guide().statusLine();
    QCOMPARE(t.window->statusBar(), line);
    QCOMPARE(t.window->board()->size(), QSize(912, 584));
    // The status line starts at or below the board's bottom edge.
    QVERIFY(line->geometry().top() >= t.window->board()->geometry().bottom());
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::TurnHintsWindowTest)
#include "turn_hints_window_test.moc"
