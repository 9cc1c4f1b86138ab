/*
 * Qt Test suite that starts the program with a fixed seed, puts a MainWindow and a WindowFrontEnd
 * over the shared Game, and checks the board's geometry, texts, colours, fonts, focus and
 * repaints. Qt Test runs init before each test function and cleanup after it, so every test gets a
 * fresh window over a freshly started game. Some tests overwrite game_ with the fixed KnownBoard
 * position and push it through the front end. Others play real computer turns through
 * PlayComputerRounds, which answers the New Game dialog from a zero-delay timer. Results are read
 * back from label texts, grabbed images, rendered ink or counted paint events.
 */
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "cards/cards.h"
#include "model/board.h"
#include "model/display_texts.h"
#include "model/front_end.h"
#include "model/map_database.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/front_end/window_front_end.h"
#include "ui/input/trade_in_clicks.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
  // Counting starts here, so paints queued before construction are not counted; tests flush them
  // with qWait(0) first.
  explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
  int paints = 0;

protected:
  // Returns false so the paint still reaches the widget; the filter only watches.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return false;
  }
};

// A fixed seed makes start-up and computer turns repeat identically on every run.
constexpr std::uint32_t kSeed = 20260;

// A known board for the statistics: seat 0 human, then Hard, Medium and
// Dummy; seat 1 holds the first continent whole.
Game KnownBoard() {
  Game game;
  InitTables(game);
  const char *names[] = {"South America", "North America", "Europe", "Africa", "Asia", "Australia"};
  for (int k = 0; k < kContinents; ++k)
    game.Continents[static_cast<std::size_t>(k)] = {names[k], 2};
  const PlayerType types[] = {PlayerType::Human, PlayerType::Hard, PlayerType::Medium,
                              PlayerType::Dummy};
  for (int seat = 0; seat < 4; ++seat)
    game.Players[seat].PType = types[seat];
  for (int c = 0; c < kCountries; ++c) {
    game.Countries[static_cast<std::size_t>(c)].Name = "Land " + std::to_string(c);
    // Countries 0, 1, 2 and 41 go to seat 1, the rest to c % 4, with (c*7)%23+1 armies, so between
    // 1 and 23. For example, country 5 goes to seat 1 with 13 armies. Summed, seat 1 holds 13
    // countries with 149 armies, the figures the remark test expects.
    PutCountry(game, c, c < 3 || c == 41 ? 1 : c % 4, (c * 7) % 23 + 1);
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    // Player totals are added by hand as each country is placed, so they match the countries.
    game.Players[country.Owner].Armies += country.Armies;
    game.Players[country.Owner].CountryCount += 1;
  }
  TallyBoard(game);
  game.Players[1].OwnsContinent[0] = true;
  // Pool 3 and 17 start armies left give the "Not Allocated: 3(17)" text checked later.
  game.Players[0].Pool = 3;
  game.Players[0].StartArmiesLeft = 17;
  PutHand(game, 0, 2, EmptyHands()[0]);
  game.CurrentPlayer = 0;
  game.Round = 3;
  return game;
}

// Engine text converted the same way the labels convert it, so expectations compare like with
// like.
QString Shown(const char *engineText) { return ToDisplayText(engineText); }

// Where the label's own painting (its text and the halo around it) left ink.
QRect InkBounds(QWidget *label) {
  // The image starts fully transparent and is rendered without RenderFlags, so no background is
  // drawn. Any pixel with non-zero alpha therefore came from the label's own painting.
  QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The union of one-pixel rects grows into the bounding box of all ink. It stays an empty
      // QRect if nothing was drawn.
      if (qAlpha(image.pixel(x, y)) != 0)
        ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

} // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

private slots:
  // The program's own start-up, seeded, with the window shown.
  void init() {
    // Reseeding here makes each test start from the same generator state.
    gen_.seed(kSeed);
    game_ = Game{};
    NoStoredSettings settings;
    // A nullopt result is the start-up's success; it loads the map database from the source data
    // folder.
    QCOMPARE(StartUpWithoutWindow(game_, gen_, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings),
             std::nullopt);
    window_ = std::make_unique<MainWindow>(QStringLiteral(KORDANTH_SOURCE_DATA_DIR));
    // The front end is built over this game_ object. Tests that later assign game_ replace its
    // contents, not the object itself.
    ui_ = std::make_unique<WindowFrontEnd>(*window_, game_);
    ui_->ShowCountryToolTips();
    window_->show();
    // Waits until the window is on screen, so later grabs and paint counts reflect real painting.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    // The front end was constructed over *window_, so it is destroyed before the window.
    ui_.reset();
    window_.reset();
  }

  // Four computer seats, chosen in the New Game dialog, play a few rounds.
  void PlayComputerRounds(int rounds) {
    // One entry per seat; seats with None take no part.
    const PlayerType types[] = {PlayerType::Hard,  PlayerType::Medium, PlayerType::None,
                                PlayerType::Dummy, PlayerType::Hard,   PlayerType::None,
                                PlayerType::None};
    for (int seat = 0; seat < kSeats; ++seat)
      game_.Players[seat].PType = types[seat];
    game_.DisplayLog = false;
    // StartGame opens the New Game dialog modally and blocks. This zero-delay timer fires inside
    // the dialog's event loop and clicks OK.
    QTimer::singleShot(0, [] {
      auto *dialog = qobject_cast<NewGameDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      dialog->okButton()->click();
    });
    Context ctx{game_, *ui_, gen_};
    QVERIFY(StartGame(ctx, false));
    // With a round limit, a normal run ends as LimitReached rather than with a winner.
    QCOMPARE(PlayRounds(ctx, {.maxRounds = rounds}), LoopStatus::LimitReached);
  }

  // The map covers the board; without it the blue ground shows.
  void mapCoversTheBlueGround() {
    const QImage withMap = window_->board()->grab().toImage();
    // A MapBoard built with an empty path paints plain blue, so this point is blue only when the
    // map image is missing.
    QVERIFY(withMap.pixelColor(450, 300) != QColor(0, 0, 255));
    MapBoard bare{QString()};
    const QImage blue = bare.grab().toImage();
    QCOMPARE(blue.pixelColor(450, 300), QColor(0, 0, 255));
  }

  // It opens at its least size, the board at its designed one, and may grow.
  void windowOpensAtTheDesignedSizeAndTitled() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Kordanth"));
    // The board keeps its fixed 912x584 size, the window opens at its minimum size, and no maximum
    // is set.
    QCOMPARE(window_->board()->size(), QSize(912, 584));
    QCOMPARE(window_->centralWidget(), window_->board());
    QCOMPARE(window_->size(), window_->minimumSize());
    QCOMPARE(window_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(!window_->windowIcon().isNull());
  }

  // A menu bar added later sits above the board, which keeps its size.
  void menuBarLeavesTheBoardAlone() {
    window_->menuBar()->addMenu(QStringLiteral("&Game"));
    // Lets the layout settle after the menu is added.
    QTest::qWait(0);
    QCOMPARE(window_->board()->size(), QSize(912, 584));
    // The board is pushed down by the menu bar's height, and the window grows by that same amount.
    QCOMPARE(window_->board()->y(), window_->menuBar()->height());
    QCOMPARE(window_->height(), 584 + window_->menuBar()->height());
  }

  void countryToolTipsComeFromTheMap() {
    const Country &country = game_.Countries[4];
    // Tooltips read "index+1 name/continent". Country 4 shows "5 ...", and country 41 shows "42
    // ...".
    QCOMPARE(window_->country(4)->toolTip(),
             QStringLiteral("5 %1/%2").arg(
                 QString::fromStdString(country.Name),
                 QString::fromStdString(
                     game_.Continents[static_cast<std::size_t>(country.Continent)].Name)));
    QVERIFY(window_->country(41)->toolTip().startsWith(QStringLiteral("42 ")));
  }

  // After real computer turns every label shows its country's owner and armies.
  void labelsFollowAPlayedGame() {
    PlayComputerRounds(3);
    int owners = 0;
    for (int c = 0; c < kCountries; ++c) {
      const Country &country = game_.Countries[static_cast<std::size_t>(c)];
      QCOMPARE(window_->country(c)->text(), ToDisplayText(CountryLabelText(game_, c)));
      QCOMPARE(window_->country(c)->textColor(), ToQColor(game_.Players[country.Owner].Color));
      // Bitmask of the seats seen as owners; only the presence of some owner is checked.
      owners |= 1 << country.Owner;
    }
    QVERIFY(owners != 0);
    QCOMPARE(window_->labelStats()->text(), ToDisplayText(StatsTableText(game_)));
    // startsWith lets turn-numbered texts such as "End Turn 3" pass.
    QVERIFY(window_->endButton()->text().startsWith(QStringLiteral("End Turn")));
  }

  // One row per named board label: its expected geometry, text, colour and tooltip.
  void controlsStandAtTheirDesignedPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("toolTip");
    const QColor white(255, 255, 255);
    QTest::newRow("Remark") << "Remark" << QRect(336, 0, 281, 129) << "Kordanth" << white << "";
    QTest::newRow("FightStyle") << "FightStyle" << QRect(32, 304, 105, 49) << "" << white
                                << "Attack and Defense Strategy";
    QTest::newRow("FightType") << "FightType" << QRect(8, 344, 153, 25) << "" << white
                               << "Keep Fighting until one country is Standing";
    QTest::newRow("FightResults") << "FightResults" << QRect(8, 424, 153, 25) << "" << white << "";
    QTest::newRow("LabelStats") << "LabelStats" << QRect(0, 448, 233, 121) << "" << white
                                << "Player Type Armies/InPull Countries Cards Continents";
    QTest::newRow("TradesLabel") << "TradesLabel" << QRect(552, 440, 129, 17) << "0" << white
                                 << "Number of Trade-Ins done until now";
    QTest::newRow("Label1") << "Label1" << QRect(552, 456, 129, 25) << "Cards Possesed:" << white
                            << "";
    QTest::newRow("CardsLabel") << "CardsLabel" << QRect(536, 472, 161, 105) << "" << white
                                << "Players Cards";
    QTest::newRow("Country0") << "Country0" << QRect(216, 480, 65, 49) << "" << white << "";
    QTest::newRow("Country11") << "Country11" << QRect(208, 48, 121, 65) << "" << white << "";
    QTest::newRow("Country29") << "Country29" << QRect(640, 136, 65, 89) << "" << white << "";
    QTest::newRow("Country36") << "Country36" << QRect(784, 152, 97, 49) << "" << white << "";
    QTest::newRow("Country41") << "Country41" << QRect(192, 344, 65, 33) << "" << white << "";
  }

  void controlsStandAtTheirDesignedPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(QString, toolTip);
    auto *label = window_->board()->findChild<OutlinedLabel *>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textColor(), color);
    // Country tooltips come from the map after ShowCountryToolTips in init, so the empty tooltip
    // in the data only applies to the other labels.
    if (!name.startsWith(QLatin1String("Country")))
      QCOMPARE(label->toolTip(), toolTip);
    QVERIFY(!label->isFramed());
  }

  void otherControlsAndFonts() {
    QCOMPARE(window_->stepLabel()->pos(), QPoint(16, 328));
    QCOMPARE(window_->stepLabel()->text(), QStringLiteral("1"));
    QCOMPARE(window_->stepLabel()->textColor(), QColor(255, 192, 128));
    QCOMPARE(window_->stepLabel()->toolTip(), QStringLiteral("Basic Step for Transport"));
    QCOMPARE(window_->allocation()->geometry(), QRect(0, 368, 177, 57));
    QVERIFY(window_->allocation()->autoFillBackground());
    QCOMPARE(window_->allocation()->text(), QString());
    QCOMPARE(window_->endButton()->geometry(), QRect(808, 536, 105, 49));
    QCOMPARE(window_->endButton()->text(), QStringLiteral("End Turn"));
    auto *line = window_->board()->findChild<QFrame *>(QStringLiteral("Line1"));
    QVERIFY(line != nullptr);
    QCOMPARE(line->geometry(), QRect(568, 472, 96, 1));

    QCOMPARE(window_->remark()->font().pointSizeF(), 13.5);
    QVERIFY(window_->remark()->font().bold());
    QCOMPARE(window_->allocation()->font().pointSizeF(), 13.5);
    QVERIFY(!window_->allocation()->font().bold());
    QCOMPARE(window_->country(7)->font().pointSizeF(), 13.5);
    QVERIFY(window_->country(7)->font().bold());
    QCOMPARE(window_->labelStats()->font().pointSizeF(), 9.0);
    // QFontInfo checks the font actually resolved on this system, not just the one requested.
    QVERIFY(QFontInfo(window_->labelStats()->font()).fixedPitch());
  }

  void onlyTheEndButtonTakesFocus() {
    // Every child of the board except the End Turn button must refuse focus.
    for (QWidget *child : window_->board()->findChildren<QWidget *>()) {
      if (child != window_->endButton())
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
  }

  void statisticsAndRemarkShowTheBoard() {
    game_ = KnownBoard();
    ui_->UpdateStats(1);
    QCOMPARE(window_->labelStats()->text(), ToDisplayText(StatsTableText(game_)));
    // Four line breaks mean five lines in the table.
    QCOMPARE(window_->labelStats()->text().count(QLatin1Char('\n')), 4);
    QVERIFY(window_->labelStats()->text().startsWith(QStringLiteral("1\u2020 Pl ")));
    QCOMPARE(window_->remark()->text(),
             QStringLiteral(
                 "Now Playing \u00A5\nOwner of 13 with 149 armies\nRuler of South America; "));
    // Seat 1's remark is cyan; with kNobody it turns white and names no continent.
    QCOMPARE(window_->remark()->textColor(), QColor(0, 255, 255));
    ui_->UpdateStats(kNobody);
    QCOMPARE(window_->remark()->textColor(), QColor(255, 255, 255));
    QVERIFY(window_->remark()->text().endsWith(QStringLiteral("Ruler of None")));
  }

  void rulerOfShowsEveryContinentCentred_data() {
    QTest::addColumn<int>("continents");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("four") << 4;
    QTest::newRow("all six") << 6;
  }

  // The remark keeps its place and size: long lists must still show whole,
  // with nothing running past the label's edges.
  void rulerOfShowsEveryContinentCentred() {
    QFETCH(int, continents);
    Player &seat = game_.Players[2];
    // Forty-two countries and 1234 armies make the remark's lines as wide as they can get.
    seat.CountryCount = 42;
    seat.Armies = 1234;
    for (int k = 0; k < kContinents; ++k)
      seat.OwnsContinent[static_cast<std::size_t>(k)] = k < continents;
    ui_->UpdateStats(2);
    OutlinedLabel *remark = window_->remark();
    QCOMPARE(remark->geometry(), QRect(336, 0, 281, 129));
    const QRect ink = InkBounds(remark);
    QVERIFY(!ink.isEmpty());
    // Ink in the first or last column or row would mean the text was clipped at that edge.
    QVERIFY2(ink.left() > 0 && ink.right() < remark->width() - 1, "cut at the sides");
    QVERIFY2(ink.bottom() < remark->height() - 1, "cut at the bottom");
    const int leftMargin = ink.left(), rightMargin = remark->width() - 1 - ink.right();
    // For example, ink spanning columns 10 to 268 in a width of 281 leaves margins of 10 and 12.
    // The difference is 2, so that case passes.
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 2, "not centred");
    // The text stays the one the game wrote; each name shows whole on one line.
    QCOMPARE(remark->text(), ToDisplayText(RemarkText(game_, 2)));
    // The wrapped lines are joined with '\n', so a continent name broken across two lines would
    // not be found.
    const QString shown = remark->shownText().lines.join(QLatin1Char('\n'));
    for (int k = 0; k < continents; ++k) {
      const QString name =
          QString::fromStdString(game_.Continents[static_cast<std::size_t>(k)].Name);
      QVERIFY2(shown.contains(name), qPrintable(name));
    }
  }

  void countryLabelsShowOwnerSymbolArmiesAndColour() {
    game_ = KnownBoard();
    // Country 5 becomes unowned with 0 armies and shows "  0" in white. Country 6 goes to seat 6
    // and shows in black.
    SetOwner(game_, 5, kNobody);
    SetArmies(game_, 5, 0);
    SetOwner(game_, 6, 6);
    SetArmies(game_, 6, 12);
    ui_->UpdateAllDisplay();
    QCOMPARE(window_->country(5)->text(), QStringLiteral("  0"));
    QCOMPARE(window_->country(5)->textColor(), QColor(255, 255, 255));
    QCOMPARE(window_->country(6)->text(), QStringLiteral("\u00B6 12"));
    QCOMPARE(window_->country(6)->textColor(), QColor(0, 0, 0));
    // Country 4 belongs to seat 0 (4 % 4) and country 7 to seat 3 (7 % 4).
    QCOMPARE(window_->country(4)->textColor(), QColor(255, 0, 255));
    QCOMPARE(window_->country(7)->textColor(), QColor(255, 255, 0));
  }

  // Computer turns never return to the event loop: the label must be painted
  // before UpdateCountry returns.
  void updateCountryRepaintsAtOnce() {
    game_ = KnownBoard();
    OutlinedLabel *label = window_->country(9);
    // Flushes pending paints so the counted one can only come from UpdateCountry.
    QTest::qWait(0);
    PaintCounter counter(label);
    SetArmies(game_, 9, 77);
    ui_->UpdateCountry(9);
    // Country 9 is seat 1's (9 % 4), so it carries the same symbol as seat 1 in the remark.
    QCOMPARE(label->text(), Shown("\u00A5 77"));
    QVERIFY(counter.paints >= 1);
    // An index of -1 must be accepted quietly.
    ui_->UpdateCountry(-1); // nothing to do, and no crash
  }

  void statusTextsRepaintAtOnceWithLineBreaks() {
    game_ = KnownBoard();
    QTest::qWait(0);
    PaintCounter fight(window_->fightResults());
    ui_->SetFightResults("6 4 2 : 5 3");
    QCOMPARE(window_->fightResults()->text(), QStringLiteral("6 4 2 : 5 3"));
    QVERIFY(fight.paints >= 1);
    PaintCounter allocation(window_->allocation());
    ui_->SetAllocationText("Selected:\rLand 4");
    // A carriage return in engine text is shown as a line break.
    QCOMPARE(window_->allocation()->text(), QStringLiteral("Selected:\nLand 4"));
    QVERIFY(allocation.paints >= 1);

    // Reads seat 0's Pool and StartArmiesLeft from KnownBoard.
    ui_->UpdateAllocation(0);
    QCOMPARE(window_->allocation()->text(), QStringLiteral("Not Allocated: 3(17)"));
    ui_->UpdateFightStyle(0);
    QCOMPARE(window_->fightStyle()->text(), QStringLiteral("Agressive Attack\nRisky Defense"));
    ui_->SetEndButton("End Turn 3");
    QCOMPARE(window_->endButton()->text(), QStringLiteral("End Turn 3"));
    ui_->SetTradesLabel("4");
    QCOMPARE(window_->tradesLabel()->text(), QStringLiteral("4"));
    ui_->SetFightType("Until Death!");
    QCOMPARE(window_->fightType()->text(), QStringLiteral("Until Death!"));
  }

  void stepLabelKeepsItsPlaceAndFitsItsText() {
    ui_->SetStepLabel("50");
    QCOMPARE(window_->stepLabel()->pos(), QPoint(16, 328));
    QCOMPARE(window_->stepLabel()->text(), QStringLiteral("50"));
    // The label must be at least as wide as its text.
    QVERIFY(window_->stepLabel()->width() >=
            window_->stepLabel()->fontMetrics().horizontalAdvance(QStringLiteral("50")));
  }

  void onlyTheSelectedCountryIsFramed() {
    ui_->SetCountryFrame(12, true);
    for (int c = 0; c < kCountries; ++c)
      QCOMPARE(window_->country(c)->isFramed(), c == 12);
    ui_->SetCountryFrame(12, false);
    QVERIFY(!window_->country(12)->isFramed());
  }

  // A click on "Cards Possesed:" during a human turn trades the set in.
  void cardsTitleClickTradesIn() {
    Context ctx{game_, *ui_, gen_};
    // TradeInClicks connects the window's clicks to this context for the rest of the test.
    const TradeInClicks clicks(*window_, ctx);
    InitCards(game_);
    // A running loop waiting on seat 0, which is also the current player, makes the click count as
    // a human turn.
    game_.Loop.Running = true;
    game_.Loop.WaitingSeat = 0;
    game_.CurrentPlayer = 0;
    for (int card : {0, 1, 2}) {
      GiveCard(game_, 0, card);
    }
    ui_->UpdateCardsLabel(0);
    QCOMPARE(window_->cardsLabel()->text().count(QLatin1Char('\n')), 3);
    QTest::mouseClick(window_->cardsTitle(), Qt::LeftButton);
    // Trading in empties the hand, clears the cards label and raises the trade count to 1.
    QCOMPARE(game_.HandSize[0], 0);
    QCOMPARE(window_->cardsLabel()->text(), QString());
    QCOMPARE(window_->tradesLabel()->text(), QStringLiteral("1"));
  }

  void clickableLabelsReportALeftClick() {
    QSignalSpy clicks(window_->cardsLabel(), &OutlinedLabel::clicked);
    // Only a left click emits clicked; a right click emits nothing.
    QTest::mouseClick(window_->cardsLabel(), Qt::RightButton);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(window_->cardsLabel(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
  }

  // For people to look at: the window in mid-game, a country selected and
  // a fight just fought. The picture must show both.
  void screenshotOfAMidGame() {
    PlayComputerRounds(6);
    const int seat = game_.TurnOrder[0];
    ui_->UpdateStats(seat);
    ui_->UpdateAllocation(seat);
    ui_->UpdateFightStyle(seat);
    ui_->UpdateCardsLabel(seat);
    // The fight results are blanked before the first grab, so the dice text set afterwards is the
    // only change in that rectangle.
    ui_->SetFightResults("");
    const QImage before = window_->grab().toImage();
    ui_->SetFightResults("6 5 2 : 4 3");
    int selected = 0;
    // Stops at the first country owned by the seat whose turn comes first.
    while (game_.Countries[static_cast<std::size_t>(selected)].Owner != seat)
      ++selected;
    ui_->SetCountryFrame(selected, true);
    const QImage shot = window_->grab().toImage();
    // Dividing by the device pixel ratio compares logical sizes on high-DPI screens.
    QCOMPARE(shot.size() / shot.devicePixelRatio(), window_->size());

    const auto placeOf = [&](QWidget *label) {
      // Maps the label into window coordinates, because the screenshot covers the whole window,
      // not just the board.
      return QRect(label->mapTo(window_.get(), QPoint(0, 0)), label->size());
    };
    const QRect dice = placeOf(window_->fightResults());
    QVERIFY2(shot.copy(dice) != before.copy(dice), "no dice in the picture");
    // The frame: a line in the owner's colour along the label's top edge.
    const QRect frame = placeOf(window_->country(selected));
    const QColor owner = ToQColor(game_.Players[seat].Color);
    // Every pixel of the framed label's top row must be the owner's colour; the check below shows
    // that row was not that colour before.
    for (int x = frame.left(); x <= frame.right(); ++x)
      QCOMPARE(shot.pixelColor(x, frame.top()), owner);
    QVERIFY(before.pixelColor(frame.center().x(), frame.top()) != owner);

    const QString folder = QStringLiteral(KORDANTH_BUILD_DIR "/screenshots");
    QVERIFY(QDir().mkpath(folder));
    // Writes the picture into the build tree's screenshots folder, creating the folder first.
    QVERIFY(shot.save(folder + QStringLiteral("/main-window.png")));
  }

private:
  // Seeded again in init before each test.
  Generator gen_;
  Game game_;
  // Window and front end are rebuilt for each test and released in cleanup.
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WindowFrontEnd> ui_;
};

} // namespace kordanth

// Creates the application object and runs every test slot in declaration order.
QTEST_MAIN(kordanth::MainWindowTest)
#include "main_window_test.moc"
