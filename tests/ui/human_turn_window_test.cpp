/*
 * Drives a human seat's turn through the main window with Qt Test: claiming and start armies,
 * stepped reinforcements, ending turns, attacks, the free move, the right-button popup, clearing
 * the selection, and a screenshot. Each test builds a PlayingTable, usually deals a position with
 * PlayFrom, then sends clicks and keys and checks both the Game model and the window's widgets. A
 * ModalScript made before the step that opens a dialog answers the dialogs in the order its
 * answers were queued, records what each showed in seen, and counts extra dialogs in unexpected.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "cards/cards.h"
#include "model/board.h"
#include "play/human_turn.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/board/info_popup.h"
#include "ui/board/map_board.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/input/map_mouse.h"
#include "ui/menus/menus.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

using testing::AttackFromTo;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

// On the shipped map with the even countries for the human seat 0 and the
// odd ones for the Dummy seat 1, no continent is held whole, so seat 0 gets
// 21 / 3 = 7 armies. California (4) borders British Columbia (6, own),
// Manitoba (7, enemy) and Appalachia (5, enemy).
constexpr int kCalifornia = 4, kAppalachia = 5, kBritishColumbia = 6, kManitoba = 7;
// Ownership rule for PlayFrom: even countries go to seat 0 and odd ones to seat 1, so California
// (4) is the human's and Manitoba (7) the Dummy's.
int ByParity(int country) { return country % 2; }

// Scans countries in index order and returns the lowest one owned by seat, or -1 if it owns none;
// passing kNobody finds the first unclaimed country.
int FirstCountryOf(const Game &game, int seat) {
  for (int c = 0; c < kCountries; ++c) {
    if (game.Countries[static_cast<std::size_t>(c)].Owner == seat)
      return c;
  }
  return -1;
}

int Armies(const PlayingTable &t, int country) {
  return t.game.Countries[static_cast<std::size_t>(country)].Armies;
}

} // namespace

// Each private slot is one test; a slot with a matching _data slot runs once per data row, reading
// that row's values with QFETCH.
class HumanTurnWindowTest : public QObject {
  Q_OBJECT

private slots:
  // The two queued answers are used in order: Escape closes the New Game dialog opened by the
  // first menu action, and the second answer fills in the dialog opened by the next one.
  void claimingThenStartArmiesOneClickATurn() {
    PlayingTable t;
    Game &g = t.game;
    ModalScript script;
    script.Then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); })
        .Then([](QWidget *modal) {
          auto *dialog = static_cast<NewGameDialog *>(modal);
          for (int seat = 0; seat < kSeats; ++seat)
            dialog->typeList(seat)->setCurrentIndex(seat == 0 ? 1 : seat == 1 ? 4 : 0);
          QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
    t.session->menus().action(Command::RandomSetup)->trigger();     // off; Escape: no game
    t.session->menus().action(Command::StartFortifying)->trigger(); // on; Human against Dummy
    // Lets the queued dialogs and the game loop run before any state is checked.
    t.WaitForTheLoop();
    QCOMPARE(script.seen, QStringList({"New Game", "New Game"}));
    QVERIFY(!g.RandomSetup && g.FortifyAtStart);
    QCOMPARE(g.Phase, GamePhase::Claim);
    QCOMPARE(g.CurrentPlayer, 0);

    int claimed = 0;
    // Each pass clicks an enemy country, which must be refused with the one-army pool kept, then
    // claims the first free country. The Dummy claims in between, so CurrentPlayer is back at 0
    // when the checks run. The loop stops when Phase reaches Main.
    while (g.Phase != GamePhase::Main) {
      // On the first pass the Dummy owns nothing yet, so this returns -1 and the refused click is
      // skipped.
      const int taken = FirstCountryOf(g, 1);
      if (taken >= 0) {
        t.Click(taken); // refused: the turn goes on
        QCOMPARE(g.Countries[static_cast<std::size_t>(taken)].Owner, 1);
        QCOMPARE(g.Players[0].Pool, 1);
      }
      const int free = FirstCountryOf(g, kNobody);
      t.Click(free);
      ++claimed;
      QCOMPARE(g.Countries[static_cast<std::size_t>(free)].Owner, 0);
      QCOMPARE(g.Countries[static_cast<std::size_t>(free)].Armies, 1);
      QCOMPARE(g.CurrentPlayer, 0); // the Dummy has claimed in between
    }
    QCOMPARE(claimed, 21);

    QCOMPARE(g.Players[0].StartArmiesLeft, 25);
    const int own = FirstCountryOf(g, 0);
    t.Click(FirstCountryOf(g, 1)); // not an own country: nothing
    QCOMPARE(g.Players[0].StartArmiesLeft, 25);
    t.Click(own);
    QCOMPARE(g.Countries[static_cast<std::size_t>(own)].Armies, 2);
    QCOMPARE(g.Players[0].StartArmiesLeft, 24);
    QCOMPARE(g.CurrentPlayer, 0);
    QCOMPARE(script.unexpected, 0);
  }

  // Key '1' places one army per click; key '5', the step of 50, is capped by the pool of 7, so the
  // whole pool goes in one click.
  void reinforcementsGoInStepsUpToThePool_data() {
    QTest::addColumn<char>("stepKey");
    QTest::addColumn<int>("placed");
    QTest::newRow("step 1") << '1' << 1;
    QTest::newRow("step 50 with a pool of 7") << '5' << 7;
  }

  void reinforcementsGoInStepsUpToThePool() {
    QFETCH(char, stepKey);
    QFETCH(int, placed);
    PlayingTable t;
    // Deals by parity with 3 armies on each country and hands the first turn to seat 0, whose pool
    // is 7.
    t.PlayFrom(ByParity, 3);
    QCOMPARE(t.game.CurrentPlayer, 0);
    QCOMPARE(t.game.Players[0].Pool, 7);
    t.Key(stepKey);
    t.Click(kCalifornia);
    QCOMPARE(Armies(t, kCalifornia), 3 + placed);
    QCOMPARE(t.game.Players[0].Pool, 7 - placed);
    // Placing also selects the country: its label is framed and shows the owner's symbol and new
    // count, and the allocation line shows what is left of the pool.
    QVERIFY(t.window->country(kCalifornia)->isFramed());
    QCOMPARE(t.window->country(kCalifornia)->text(),
             ToDisplayText(t.game.Players[0].Symbol + " " + std::to_string(3 + placed)));
    QCOMPARE(t.window->allocation()->text(), QStringLiteral("Not Allocated: %1").arg(7 - placed));
  }

  // The first EndTurn is refused while the pool still holds 7. After the step of 50 places all 7,
  // the Dummy plays its turn and control comes back in round 2.
  void endTurnIsRefusedWhileArmiesAreLeftThenHandsOver() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.EndTurn();
    QCOMPARE(t.game.CurrentPlayer, 0);
    QCOMPARE(t.game.Players[0].Pool, 7);
    t.Key('5');
    t.Click(kCalifornia);
    QCOMPARE(t.window->endButton()->text(), QStringLiteral("End Turn 1"));
    t.EndTurn();
    // The Dummy has played its turn and the loop waits for seat 0 again.
    QCOMPARE(t.game.CurrentPlayer, 0);
    QCOMPARE(t.game.Round, 2);
    QCOMPARE(t.window->endButton()->text(), QStringLiteral("End Turn 2"));
    QVERIFY(t.game.Players[0].Pool > 0);
  }

  void anAttackIsOneExchangeUnlessFightingTillDeath_data() {
    QTest::addColumn<bool>("tillDeath");
    QTest::newRow("one exchange") << false;
    QTest::newRow("till death") << true;
  }

  // California ends up with 3 + 7 = 10 armies against Manitoba's 2. The dice line must show three
  // attacker dice and two defender dice.
  void anAttackIsOneExchangeUnlessFightingTillDeath() {
    QFETCH(bool, tillDeath);
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    SetArmies(t.game, kManitoba, 2);
    t.Key('5');
    t.Click(kCalifornia); // 10 armies, selected
    if (tillDeath)
      t.Key('d');
    QCOMPARE(t.window->fightType()->text(), tillDeath ? QStringLiteral("Until Death!") : "");
    t.Click(kManitoba);
    const QString dice = t.window->fightResults()->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^[1-6]{3} : [1-6]{2}$")).match(dice).hasMatch(),
             qPrintable(dice));
    // Losses on both sides added up; for example, California left with 9 and Manitoba with 1 gives
    // 1 + 1 = 2, which is the total a single exchange must cost.
    const int lost = (10 - Armies(t, kCalifornia)) + (2 - Armies(t, kManitoba));
    if (tillDeath) {
      // Ten against two: with this seed the country falls.
      QCOMPARE(t.game.Countries[kManitoba].Owner, 0);
      // After a conquest, Target holds the country taken.
      QCOMPARE(t.game.Players[0].Target, kManitoba);
    } else {
      QCOMPARE(lost, 2);
      QCOMPARE(t.game.Countries[kManitoba].Owner, 1);
    }
    QCOMPARE(t.game.CurrentPlayer, 0);
  }

  // Manitoba holds a single army, so fighting till death takes it. Moving one army into the
  // conquered country then asks no question and leaves FreeMove unset at -1.
  void theConqueredCountryFillsWithoutTheQuestion() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    SetArmies(t.game, kManitoba, 1);
    t.Key('5');
    t.Click(kCalifornia);
    t.Key('d');
    t.Click(kManitoba);
    QCOMPARE(t.game.Countries[kManitoba].Owner, 0);
    const int source = Armies(t, kCalifornia), taken = Armies(t, kManitoba);
    ModalScript script;
    t.Key('1');
    t.Click(kManitoba);
    QCOMPARE(Armies(t, kManitoba), taken + 1);
    QCOMPARE(Armies(t, kCalifornia), source - 1);
    QCOMPARE(script.seen, QStringList());
    QCOMPARE(t.game.Players[0].FreeMove, -1);
  }

  // British Columbia is the human's own country with 3 armies. Clicking it while California is
  // selected asks whether this is the free move: No moves the selection there instead, and Yes on
  // the way back moves one army, giving California 11 and British Columbia 2.
  void noThenYesToTheFreeMoveThenTheSourceEndsTheTurn() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Key('5');
    t.Click(kCalifornia); // 10 armies
    t.Key('1');
    ModalScript script;
    // Answers are used in the order queued: No for the first question, Yes for the second.
    script.Press(QMessageBox::No).Press(QMessageBox::Yes);
    t.Click(kBritishColumbia);
    QCOMPARE(script.seen, QStringList({"Is this The Free Move?"}));
    QCOMPARE(t.game.Players[0].Selected, kBritishColumbia);
    QCOMPARE(t.game.Players[0].FreeMove, -1);
    t.Click(kCalifornia); // from British Columbia (3) into California: Yes
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(t.game.Players[0].FreeMove, kCalifornia);
    QCOMPARE(Armies(t, kCalifornia), 11);
    QCOMPARE(Armies(t, kBritishColumbia), 2);
    // Once the free move is made, a click on an enemy country starts no attack and leaves the dice
    // line empty.
    t.Click(kManitoba); // attacks are over
    QCOMPARE(t.game.Countries[kManitoba].Owner, 1);
    QCOMPARE(t.window->fightResults()->text(), QString());
    t.Click(kBritishColumbia); // the source again: the turn ends
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(t.game.Round, 2);
    QCOMPARE(t.game.CurrentPlayer, 0);
  }

  // The placing click selects California. A right press on Appalachia shows the popup in the
  // owner's colours, placed at the window's frame corner offset by the label's position. Releasing
  // hides it and also clears the selection; a middle click does not show it.
  void rightPressShowsThePopupAndReleaseHidesIt() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Click(kCalifornia); // placing selects
    QWidget *label = t.window->country(kAppalachia);
    InfoPopup *popup = t.session->mapMouse().popup();
    QTest::mousePress(label, Qt::RightButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->generalLabel()->text(),
             QStringLiteral("Appalachia\nBelongs to North America\nHave Borders with "
                            "Manitoba; Labrador; California; Mexico; \n Owned by 2%1 with 3 "
                            "Armies")
                 .arg(QString::fromStdString(t.game.Players[1].Symbol)));
    QCOMPARE(popup->generalLabel()->palette().color(QPalette::WindowText),
             ToQColor(t.game.Players[1].Color));
    QCOMPARE(popup->generalLabel()->palette().color(QPalette::Window),
             PopupGround(ToQColor(t.game.Players[1].Color)));
    QCOMPARE(popup->pos(), t.window->frameGeometry().topLeft() + label->pos());
    QCOMPARE(popup->size(), popup->generalLabel()->size());
    QTest::mouseRelease(label, Qt::RightButton);
    QVERIFY(!popup->isVisible());
    QCOMPARE(t.game.Players[0].Selected, -1);
    QTest::mouseClick(label, Qt::MiddleButton);
    QVERIFY(!popup->isVisible());
  }

  // The owner's colour on its ground: dark and saturated colours get a light
  // outline, light ones a dark outline, as on the map.
  void popupTextIsOutlined_data() {
    // Each row gives the seat that will own Appalachia; the row names give that seat's colour.
    QTest::addColumn<int>("owner");
    QTest::newRow("black") << 6;
    QTest::newRow("red") << 2;
    QTest::newRow("magenta") << 0;
    QTest::newRow("white") << 4;
  }

  // With no game dealt, the popup is grabbed while it is shown. The outline colour expected on
  // screen is the halo alpha-blended over the popup ground, and the test counts pixels near the
  // outline, text and ground colours.
  void popupTextIsOutlined() {
    QFETCH(int, owner);
    PlayingTable t;
    SetOwner(t.game, kAppalachia, owner);
    QWidget *label = t.window->country(kAppalachia);
    InfoPopup *popup = t.session->mapMouse().popup();
    QTest::mousePress(label, Qt::RightButton);
    QVERIFY(popup->isVisible());
    const QImage shown = popup->grab().toImage();
    QTest::mouseRelease(label, Qt::RightButton);

    const QColor text = ToQColor(t.game.Players[owner].Color);
    QCOMPARE(popup->generalLabel()->palette().color(QPalette::WindowText), text);
    // The outline as it lands on the popup's ground.
    const QColor halo = HaloColor(text), ground = PopupGround(text);
    // Channel blend by the halo's alpha; for example, alpha 128 with halo 255 over ground 0 gives
    // (255*128 + 0*127)/255 = 128.
    const auto mix = [&](int a, int b) {
      return (a * halo.alpha() + b * (255 - halo.alpha())) / 255;
    };
    const QColor outline(mix(halo.red(), ground.red()), mix(halo.green(), ground.green()),
                         mix(halo.blue(), ground.blue()));
    int outlinePixels = 0, textPixels = 0, groundPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QColor pixel = shown.pixelColor(x, y);
        // A pixel counts as a match when the sum of its absolute channel differences is below 24;
        // differences of 10, 5 and 8 (total 23) still match.
        const auto near = [&](const QColor &c) {
          return qAbs(pixel.red() - c.red()) + qAbs(pixel.green() - c.green()) +
                     qAbs(pixel.blue() - c.blue()) <
                 24;
        };
        outlinePixels += near(outline);
        textPixels += near(text);
        groundPixels += near(ground);
      }
    }
    QVERIFY2(outlinePixels > 100, qPrintable(QString::number(outlinePixels)));
    QVERIFY(textPixels > 100);
    // The ground must cover more than half of the grabbed image.
    QVERIFY(groundPixels > shown.width() * shown.height() / 2);
  }

  // With no human turn waiting, the clicks, the End Turn and the click on the bare map must leave
  // every owner and army count unchanged, and must leave nothing selected.
  void withNoHumanTurnWaitingTheMapPlaysNothing() {
    // Before the first game CurrentPlayer still names seat 0, and the map
    // holds the start-up's placeholder owners and armies.
    PlayingTable t;
    Game &g = t.game;
    QCOMPARE(g.CurrentPlayer, 0);
    const auto [source, target] = AttackFromTo(g, 0);
    QVERIFY(source >= 0);
    SetArmies(g, source, 5);
    // A full copy of the game, kept to compare every country against afterwards.
    const Game before = g;
    t.Click(source);
    t.Click(target);
    t.EndTurn();
    // Point (700, 30) on the board is the spot the bare-map test also clicks to hit no country.
    QTest::mouseClick(t.window->board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 30));
    for (int c = 0; c < kCountries; ++c) {
      QCOMPARE(g.Countries[static_cast<std::size_t>(c)].Owner,
               before.Countries[static_cast<std::size_t>(c)].Owner);
      QCOMPARE(g.Countries[static_cast<std::size_t>(c)].Armies,
               before.Countries[static_cast<std::size_t>(c)].Armies);
    }
    QCOMPARE(g.Players[0].Selected, -1);
    QVERIFY(!t.window->country(source)->isFramed());
    // The popup still tells about a country.
    QTest::mousePress(t.window->country(target), Qt::RightButton);
    QVERIFY(t.session->mapMouse().popup()->isVisible());
    QTest::mouseRelease(t.window->country(target), Qt::RightButton);
    QVERIFY(!t.session->mapMouse().popup()->isVisible());
  }

  // After all 7 armies are placed, a click on the bare map clears the selection, removes the frame
  // and sets the allocation line to Waiting.
  void aClickOnTheBareMapClearsTheSelection() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    t.Key('5');
    t.Click(kCalifornia);
    QCOMPARE(t.game.Players[0].Selected, kCalifornia);
    QTest::mouseClick(t.window->board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 30));
    QCOMPARE(t.game.Players[0].Selected, -1);
    QVERIFY(!t.window->country(kCalifornia)->isFramed());
    QCOMPARE(t.window->allocation()->text(), QStringLiteral("Waiting"));
  }

  // A picture for people to look at: a selection, the dice of an attack,
  // cards in hand and the statistics window over the map.
  void screenshotOfAHumanTurnInProgress() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    Game &g = t.game;
    {
      // A few rounds of history for the chart; the Dummy's trade-in boxes are
      // simply closed.
      ModalScript closeAll;
      // Each round puts the pool on the first own country with the step of 50 and ends the turn;
      // closeAll, with no answers queued, deals with any dialog the Dummy's turn opens.
      while (g.Round < 9) {
        t.Key('5');
        t.Click(FirstCountryOf(g, 0));
        t.EndTurn();
        QCOMPARE(g.CurrentPlayer, 0);
      }
    }
    // Three cards go to seat 0, with DrawCount raised once per card, then the label is refreshed;
    // at least two line breaks means the label lists all three.
    for (int card : {3, 17, 42}) {
      GiveCard(g, 0, card);
      ++g.DrawCount;
    }
    t.ctx().ui.UpdateCardsLabel(0);
    const auto [source, target] = AttackFromTo(g, 0);
    QVERIFY(source >= 0);
    t.Key('5');
    t.Click(source);
    t.Click(target);
    QVERIFY(!t.window->fightResults()->text().isEmpty());
    QVERIFY(t.window->country(source)->isFramed());
    QVERIFY(t.window->cardsLabel()->text().count(QLatin1Char('\n')) >= 2);

    const QString folder = QStringLiteral(KORDANTH_BUILD_DIR "/screenshots");
    const QString file = folder + QStringLiteral("/human_turn.png");
    QDir().mkpath(folder);
    // Removing any old file means the width check at the end only passes if this run saved a new
    // picture.
    QFile::remove(file);
    ModalScript script;
    // Runs when F3 opens Statistics: it picks the armies chart, waits for the layout, pastes the
    // dialog's grab at the top right below the menu bar, frames it with a one-pixel border kept
    // inside by the -1 adjustment, saves the picture and accepts the dialog.
    script.Then([&](QWidget *modal) {
      QTest::mouseClick(static_cast<StatisticsWindow *>(modal)->armiesOption(), Qt::LeftButton);
      QTest::qWait(50); // the chart lays out its new axes on the next passes
      QPixmap picture = t.window->grab();
      QPainter painter(&picture);
      const QPixmap stats = modal->grab();
      // Top right, below the menu bar, clear of the selection, dice and cards.
      const QPoint corner(picture.width() - stats.width(), t.window->menuBar()->height());
      painter.drawPixmap(corner, stats);
      painter.setPen(Qt::black);
      painter.drawRect(QRect(corner, stats.size()).adjusted(0, 0, -1, -1));
      painter.end();
      picture.save(file);
      static_cast<QDialog *>(modal)->accept();
    });
    QTest::keyClick(t.window.get(), Qt::Key_F3);
    QCOMPARE(script.seen, QStringList{"Statistics"});
    // A QImage that fails to load has width 0, so this fails when nothing was saved.
    QVERIFY(QImage(file).width() == t.window->width());
  }
};

} // namespace kordanth

// Generates main() for the test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(kordanth::HumanTurnWindowTest)
#include "human_turn_window_test.moc"
