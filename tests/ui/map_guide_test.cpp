// The map beyond its labels: a country's land answers clicks as its label
// does, the country pointed at is outlined, the odds of the attack aimed at
// it show on the status line, and with "Colour Countries" on each country's
// land takes its owner's colour.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/board.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "rules/battle_odds.h"
#include "storage/saved_game.h"
#include "support/board_points.h"
#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/board/info_popup.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/input/land_mouse.h"
#include "ui/input/map_guide.h"
#include "ui/input/map_mouse.h"
#include "ui/menus/menus.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

using testing::BareLand;
using testing::ByParity;
using testing::kAppalachia;
using testing::kBritishColumbia;
using testing::kCalifornia;
using testing::kManitoba;
using testing::LandPoint;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

// What a player sees of the game: the saved game, the selection and the labels.
QStringList Seen(const PlayingTable &t) {
  QStringList seen{QString::fromStdString(ExactSavedGameText(t.game, t.gen)),
                   QString::number(t.game.Players[0].Selected), t.window->allocation()->text()};
  for (int c = 0; c < kCountries; ++c)
    seen << t.window->country(c)->text() + (t.window->country(c)->isFramed() ? "*" : "");
  return seen;
}

QString Odds(const PlayingTable &t) { return t.session->guide().statusLine()->odds()->text(); }

void PointAt(PlayingTable &t, const QPoint &point) {
  QTest::mouseMove(t.window->board(), point);
  QTest::qWait(0);
}

// The figures of the odds as the status line writes them.
QStringList Figures(const BattleOdds &odds) {
  return {QString::number(odds.conquest * 100, 'f', 1) + "%",
          QString::number(odds.attackerLosses, 'f', 2) + " yours",
          QString::number(odds.defenderLosses, 'f', 2) + " theirs"};
}

// Seven seats on the board, seat 0 a human and the others Dummies, each
// holding every seventh country.
void PlaySevenSeats(PlayingTable &t) {
  Game &g = t.game;
  for (int seat = 0; seat < kSeats; ++seat)
    g.Players[seat].PType = seat == 0 ? PlayerType::Human : PlayerType::Dummy;
  for (int c = 0; c < kCountries; ++c) {
    SetOwner(g, c, c % kSeats);
    SetArmies(g, c, 2 + c % 5);
  }
  g.RandomSetup = true;
  g.FortifyAtStart = false;
  g.DisplayLog = false;
  StartGame(t.ctx(), true);
  g.TurnOrder = {0, 1, 2, 3, 4, 5, 6};
  PlayRounds(t.ctx());
}

} // namespace

class MapGuideTest : public QObject {
  Q_OBJECT

private slots:
  // The same clicks, once on the labels and once on the land, on two tables
  // with the same seed: placing, selecting, attacking with the dice the
  // generator gives, and the right button's popup and unselecting.
  void aClickOnTheLandDoesWhatTheLabelClickDoes() {
    PlayingTable onLabels;
    PlayingTable onLand;
    for (PlayingTable *t : {&onLabels, &onLand}) {
      t->PlayFrom(ByParity, 3);
      t->Key('d'); // fight till death
    }
    auto clickBoth = [&](int country, Qt::MouseButton button) {
      onLabels.Click(country, button);
      QTest::mouseClick(onLand.window->board(), button, Qt::NoModifier,
                        LandPoint(*onLand.window->board(), country));
      onLand.WaitForTheLoop();
      QCOMPARE(Seen(onLand), Seen(onLabels));
    };
    clickBoth(kCalifornia, Qt::LeftButton); // one army placed, California selected
    QCOMPARE(onLand.game.Countries[kCalifornia].Armies, 4);
    for (PlayingTable *t : {&onLabels, &onLand})
      t->Key('5');
    clickBoth(kCalifornia, Qt::LeftButton);
    clickBoth(kManitoba, Qt::LeftButton); // an attack till death
    QVERIFY(!onLand.window->fightResults()->text().isEmpty());
    clickBoth(kBritishColumbia, Qt::RightButton); // unselects
    QCOMPARE(onLand.game.Players[0].Selected, -1);
    clickBoth(kBritishColumbia, Qt::LeftButton);
    QCOMPARE(onLand.game.Players[0].Selected, kBritishColumbia);
  }

  // The status labels are text without a ground: the land under the Remark
  // answers as well.
  void theLandUnderAStatusLabelAnswersToo() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    const MapBoard &board = *t.window->board();
    const QRect remark = t.window->remark()->geometry();
    QPoint point;
    for (int y = remark.top(); y <= remark.bottom() && point.isNull(); ++y) {
      for (int x = remark.left(); x <= remark.right() && point.isNull(); ++x) {
        const int c = board.CountryAt({x, y});
        if (c >= 0 && c % 2 == 0 && board.childAt(x, y) == t.window->remark())
          point = {x, y};
      }
    }
    QVERIFY(!point.isNull());
    const int country = board.CountryAt(point);
    QTest::mouseClick(t.window->remark(), Qt::LeftButton, Qt::NoModifier,
                      t.window->remark()->mapFrom(&board, point));
    QCOMPARE(t.game.Countries[static_cast<std::size_t>(country)].Armies, 4);
    QCOMPARE(t.game.Players[0].Selected, country);
  }

  void aRightPressOnTheLandShowsThePopupAndTheReleaseHidesIt() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    const QPoint land = LandPoint(*t.window->board(), kManitoba);
    const InfoPopup *popup = t.session->mapMouse().popup();
    QTest::mousePress(t.window->board(), Qt::RightButton, Qt::NoModifier, land);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->generalLabel()->text(), ToDisplayText(PopupText(t.game, kManitoba)));
    QTest::mouseRelease(t.window->board(), Qt::RightButton, Qt::NoModifier, land);
    QVERIFY(!popup->isVisible());
  }

  // Over the sea the board acts as before: the selection goes.
  void aClickOnTheSeaStillClearsTheSelection() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Click(kCalifornia);
    QCOMPARE(t.game.Players[0].Selected, kCalifornia);
    const QPoint sea(700, 30);
    QCOMPARE(t.window->board()->CountryAt(sea), -1);
    QTest::mouseClick(t.window->board(), Qt::LeftButton, Qt::NoModifier, sea);
    QCOMPARE(t.game.Players[0].Selected, -1);
  }

  void pointingAtALandOrItsLabelOutlinesTheCountry() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    MapBoard *board = t.window->board();
    QCOMPARE(board->highlighted(), -1);
    const QImage plain = board->grab().toImage();

    const QPoint land = LandPoint(*board, kCalifornia);
    PointAt(t, land);
    QCOMPARE(board->highlighted(), kCalifornia);
    QCOMPARE(t.session->guide().landMouse()->pointed(), kCalifornia);
    // The outline is drawn on the country's edge, not over the rest of the map.
    const QImage outlined = board->grab().toImage();
    const QRect around = board->CountryBounds(kCalifornia).adjusted(-3, -3, 3, 3);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        if (plain.pixel(x, y) != outlined.pixel(x, y)) {
          ++changed;
          QVERIFY2(around.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
      }
    }
    QVERIFY(changed > 50);

    const QPoint label = t.window->country(kManitoba)->geometry().center();
    PointAt(t, label);
    QCOMPARE(board->highlighted(), kManitoba);
    PointAt(t, QPoint(700, 30));
    QCOMPARE(board->highlighted(), -1);
  }

  // The mouse leaving a country for a control on the board, bare or over
  // land, takes the outline along: off the map, or onto the land beneath.
  void theOutlineFollowsTheMouseOntoTheControlsOfTheBoard() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    MapBoard *board = t.window->board();
    auto pointFrom = [&](int country, const QPoint &onto) {
      PointAt(t, LandPoint(*board, country));
      QCOMPARE(board->highlighted(), country);
      PointAt(t, onto);
    };
    const QPoint endButton = t.window->endButton()->geometry().center();
    pointFrom(kCalifornia, endButton);
    QCOMPARE(board->highlighted(), -1);
    const QPoint allocation = t.window->allocation()->geometry().center();
    pointFrom(kCalifornia, allocation);
    QCOMPARE(board->highlighted(), -1);
    // From a country label too.
    PointAt(t, t.window->country(kManitoba)->geometry().center());
    QCOMPARE(board->highlighted(), kManitoba);
    PointAt(t, endButton);
    QCOMPARE(board->highlighted(), -1);

    // Over the Remark's text the land beneath answers, country after country.
    const QRect remark = t.window->remark()->geometry();
    std::vector<std::pair<QPoint, int>> under;
    for (int y = remark.top(); y <= remark.bottom(); y += 3) {
      for (int x = remark.left(); x <= remark.right(); x += 3) {
        const QPoint point(x, y);
        const int c = board->CountryAt(point);
        if (c >= 0 && c != kCalifornia && board->childAt(point) == t.window->remark() &&
            std::none_of(under.begin(), under.end(),
                         [c](const auto &seen) { return seen.second == c; }))
          under.emplace_back(point, c);
      }
    }
    QVERIFY(under.size() >= 2);
    pointFrom(kCalifornia, under[0].first);
    QCOMPARE(board->highlighted(), under[0].second);
    PointAt(t, under[1].first);
    QCOMPARE(board->highlighted(), under[1].second);
  }

  // The outline goes round the labels' texts: they read as they did.
  void theOutlineLeavesEveryLabelTextAsItWas() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    MapBoard *board = t.window->board();
    PointAt(t, QPoint(700, 30));
    const QImage plain = board->grab().toImage();
    for (int c = 0; c < kCountries; ++c) {
      PointAt(t, t.window->country(c)->geometry().center());
      QCOMPARE(board->highlighted(), c);
      const QImage outlined = board->grab().toImage();
      QVERIFY2(outlined != plain, qPrintable(QString::number(c)));
      for (int label = 0; label < kCountries; ++label) {
        const OutlinedLabel *shown = t.window->country(label);
        const QRect text = shown->textRect().translated(shown->pos());
        QVERIFY(!text.isEmpty());
        for (int y = text.top(); y <= text.bottom(); ++y) {
          for (int x = text.left(); x <= text.right(); ++x) {
            QVERIFY2(outlined.pixel(x, y) == plain.pixel(x, y),
                     qPrintable(QStringLiteral("the outline of %1 crosses the text of %2 at %3,%4")
                                    .arg(c)
                                    .arg(label)
                                    .arg(x)
                                    .arg(y)));
          }
        }
      }
    }
  }

  // The selected country stands out at a glance: its land is lit and
  // outlined until the selection goes, with the mouse elsewhere.
  void theSelectedCountryIsMarkedOnTheBoard() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    MapBoard *board = t.window->board();
    const QPoint sea(700, 30);
    const QPoint otherSea(700, 40);
    QCOMPARE(board->CountryAt(otherSea), -1);
    PointAt(t, sea);
    const QPoint land = LandPoint(*board, kCalifornia);
    const QImage plain = board->grab().toImage();
    t.Key('5');
    t.Click(kCalifornia);
    PointAt(t, otherSea);
    QCOMPARE(board->highlighted(), -1);
    QCOMPARE(t.game.Players[0].Selected, kCalifornia);
    const QImage marked = board->grab().toImage();
    const QColor before = plain.pixelColor(land);
    const QColor after = marked.pixelColor(land);
    // Lit: clearly lighter, not merely another shade.
    QVERIFY2(after.lightness() >= before.lightness() + 25,
             qPrintable(QStringLiteral("%1 -> %2").arg(before.name(), after.name())));
    // Only California: its neighbour's land looks as before.
    const QPoint neighbour = LandPoint(*board, kManitoba);
    QCOMPARE(marked.pixelColor(neighbour), plain.pixelColor(neighbour));

    t.Click(kCalifornia); // deselected
    QCOMPARE(t.game.Players[0].Selected, -1);
    PointAt(t, sea);
    QCOMPARE(board->highlighted(), -1);
    QCOMPARE(board->grab().toImage().pixelColor(land), before);
  }

  void theOddsOfTheAimedAttackAreThoseOfTheFightTillDeath_data() {
    QTest::addColumn<char>("attackKey");
    QTest::addColumn<int>("defence");
    QTest::addColumn<int>("targetArmies");
    QTest::newRow("aggressive on risky") << 'q' << int(DefenceStyle::Risky) << 3;
    QTest::newRow("safe on safe") << 'z' << int(DefenceStyle::Safe) << 3;
    QTest::newRow("medium on risky, many defenders") << 'a' << int(DefenceStyle::Risky) << 14;
  }

  void theOddsOfTheAimedAttackAreThoseOfTheFightTillDeath() {
    QFETCH(char, attackKey);
    QFETCH(int, defence);
    QFETCH(int, targetArmies);
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    t.Key(attackKey);
    t.Key('5');
    t.Click(kCalifornia); // 10 armies, selected
    g.Players[1].DefenceStyle = static_cast<DefenceStyle>(defence);
    SetArmies(g, kManitoba, targetArmies);
    const std::string before = ExactSavedGameText(g, t.gen);

    PointAt(t, LandPoint(*t.window->board(), kManitoba));
    const BattleOdds odds = FightTillDeathOdds(10, targetArmies, g.Players[0].AttackStyle,
                                               static_cast<DefenceStyle>(defence));
    QVERIFY(odds.conquest > 0 && odds.conquest < 1);
    const QString shown = Odds(t);
    QVERIFY(shown.contains(QString::fromStdString(g.Countries[kManitoba].Name)));
    QVERIFY(!shown.contains(QLatin1Char('\n')));
    for (const QString &figure : Figures(odds))
      QVERIFY2(shown.contains(figure), qPrintable(shown + " lacks " + figure));

    // Through the label the same; on a country that is no target, nothing.
    PointAt(t, QPoint(700, 30));
    QVERIFY(Odds(t).isEmpty());
    PointAt(t, t.window->country(kManitoba)->geometry().center());
    QCOMPARE(Odds(t), shown);
    for (int noTarget : {kBritishColumbia, 41}) {
      PointAt(t, LandPoint(*t.window->board(), noTarget));
      QVERIFY(Odds(t).isEmpty());
    }
    QCOMPARE(ExactSavedGameText(g, t.gen), before);
  }

  // A right press points too, and the odds follow the board once it changes.
  void aRightPressShowsTheOddsAndTheyFollowTheBoard() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    t.Key('5');
    t.Click(kCalifornia);
    QTest::mousePress(t.window->country(kAppalachia), Qt::RightButton);
    const Player &seat = g.Players[0];
    QVERIFY(Odds(t).contains(
        Figures(FightTillDeathOdds(10, 3, seat.AttackStyle, g.Players[1].DefenceStyle))[0]));
    QTest::mouseRelease(t.window->country(kAppalachia), Qt::RightButton); // unselects
    QTest::qWait(0);
    QVERIFY(Odds(t).isEmpty());

    t.Click(kCalifornia);
    PointAt(t, LandPoint(*t.window->board(), kAppalachia));
    SetArmies(g, kAppalachia, 1);
    t.Key('z'); // a key acted on: the odds are worked out again
    QTest::qWait(0);
    QVERIFY(Odds(t).contains(
        Figures(FightTillDeathOdds(10, 1, AttackStyle::Safe, g.Players[1].DefenceStyle))[0]));
  }

  void colourCountriesTintsEachLandWithItsOwnersColour() {
    PlayingTable t;
    PlaySevenSeats(t);
    Game &g = t.game;
    MapBoard *board = t.window->board();
    QAction *item = t.session->menus().action(Command::ColourCountries);
    // On in a fresh window; F6 turns it off.
    QVERIFY(g.ColourCountries);
    QVERIFY(item->isChecked());
    QTest::keyClick(t.window.get(), Qt::Key_F6);
    QVERIFY(!g.ColourCountries);
    QVERIFY(!item->isChecked());
    for (int c = 0; c < kCountries; ++c)
      QVERIFY(!board->landColour(c).isValid());
    const QImage plain = board->grab().toImage();

    item->trigger();
    QVERIFY(g.ColourCountries);
    QVERIFY(item->isChecked());
    const QImage coloured = board->grab().toImage();
    int seen = 0;
    for (int c = 0; c < kCountries; ++c) {
      const int owner = g.Countries[static_cast<std::size_t>(c)].Owner;
      QCOMPARE(board->landColour(c), ToQColor(g.Players[owner].Color));
      // A few small countries lie wholly under their labels.
      if (const std::optional<QPoint> land = BareLand(*board, c, 0)) {
        QVERIFY(plain.pixel(*land) != coloured.pixel(*land));
        ++seen;
      }
    }
    QVERIFY(seen > kCountries * 3 / 4);
    const QPoint sea(700, 30);
    QCOMPARE(plain.pixel(sea), coloured.pixel(sea));

    const QString folder = QStringLiteral(KORDANTH_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    QVERIFY(t.window->grab().save(folder + "/coloured_countries.png"));
    // The seven seats in the other palette, for people to look at.
    QAction *palette = t.session->menus().action(Command::ColourBlindPalette);
    palette->trigger();
    QVERIFY(t.window->grab().save(folder + "/coloured_countries_colour_blind.png"));
    palette->trigger();

    // A country changing hands takes its new owner's colour with its label.
    const int owner = g.Countries[kManitoba].Owner;
    SetOwner(g, kManitoba, owner == 3 ? 4 : 3);
    t.ctx().ui.UpdateCountry(kManitoba);
    QCOMPARE(board->landColour(kManitoba), ToQColor(g.Players[g.Countries[kManitoba].Owner].Color));
    QCOMPARE(t.window->country(kManitoba)->textColor(), board->landColour(kManitoba));
    SetOwner(g, kManitoba, owner);
    t.ctx().ui.UpdateCountry(kManitoba);

    QTest::keyClick(t.window.get(), Qt::Key_F6);
    QVERIFY(!g.ColourCountries);
    for (int c = 0; c < kCountries; ++c)
      QVERIFY(!board->landColour(c).isValid());
    QCOMPARE(board->grab().toImage(), plain);
  }

  // Stored when the window closes while it is off; settings that never had
  // it are left without it.
  void colourCountriesIsKeptWithTheSettings_data() {
    QTest::addColumn<int>("toggles");
    QTest::addColumn<QString>("stored");
    QTest::newRow("never") << 0 << "";
    QTest::newRow("off") << 1 << " 0";
    QTest::newRow("off, then on") << 2 << "";
  }

  void colourCountriesIsKeptWithTheSettings() {
    QFETCH(int, toggles);
    QFETCH(QString, stored);
    PlayingTable t;
    for (int i = 0; i < toggles; ++i)
      t.session->menus().action(Command::ColourCountries)->trigger();
    t.window->close();
    QCOMPARE(QString::fromStdString(t.settings.Read("ColourCountries").value_or("")), stored);
    QCOMPARE(t.settings.values.size(), stored.isEmpty() ? 11u : 12u);
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::MapGuideTest)
#include "map_guide_test.moc"
