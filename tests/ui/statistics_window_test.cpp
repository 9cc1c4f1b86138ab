/*
 * Tests the statistics dialog against a game whose history cells encode their own slot and seat,
 * so every plotted value shows where it was read from. The cases check the dialog's title, its two
 * table options, its OK button and its group frame. They also check one labelled line per seat in
 * that seat's colour, and how many rows are drawn for early and late rounds. The rest cover
 * redrawing when the table option changes and an empty chart at round zero.
 */
#include <QChart>
#include <QGroupBox>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/dialogs/statistics_window.h"
#include "ui/widgets/display_conversions.h"

namespace kordanth {

namespace {

// Every history cell tells where it came from: armies 1000 * slot + seat,
// countries 2000 * slot + seat.
Game GameWithHistory(int round) {
  Game game;
  InitTables(game);
  game.Round = round;
  for (std::size_t r = 0; r < kHistoryRounds; ++r) {
    for (std::size_t s = 0; s < kSeats; ++s) {
      // For example, slot 3 of seat 1 holds 3001 armies and 6001 countries, so a wrong slot or
      // seat shows as a wrong thousand or unit.
      game.ArmyHistory[r][s] = static_cast<int>(1000 * r + s);
      game.CountryHistory[r][s] = static_cast<int>(2000 * r + s);
    }
  }
  return game;
}

} // namespace

class StatisticsWindowTest : public QObject {
  Q_OBJECT

private slots:
  void opensOnCountriesWithItsControls() {
    const Game game = GameWithHistory(5);
    StatisticsWindow stats(game, nullptr);
    QCOMPARE(stats.windowTitle(), QStringLiteral("Statistics"));
    QVERIFY(stats.countriesOption()->isChecked());
    QVERIFY(!stats.armiesOption()->isChecked());
    QCOMPARE(stats.armiesOption()->text(), QStringLiteral("Armies"));
    QCOMPARE(stats.countriesOption()->text(), QStringLiteral("Countries"));
    auto *frame = qobject_cast<QGroupBox *>(stats.countriesOption()->parentWidget());
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->title(), QStringLiteral("Select"));
    QCOMPARE(stats.okButton()->text(), QStringLiteral("OK"));
    // Row 1 is read from slot 1, not slot 0: seat 2's first point is 2000 * 1 + 2 = 2002.
    QCOMPARE(stats.series(2)->points().first().y(), 2000.0 * 1 + 2);
  }

  void everySeatHasALabelledLineInItsColour() {
    const Game game = GameWithHistory(5);
    StatisticsWindow stats(game, nullptr);
    QCOMPARE(stats.chart()->series().size(), kSeats);
    for (int seat = 0; seat < kSeats; ++seat) {
      QLineSeries *line = stats.series(seat);
      QCOMPARE(line->name(),
               QString::number(seat + 1) + QString::fromStdString(game.Players[seat].Symbol));
      QCOMPARE(line->pen().color(), ToQColor(game.Players[seat].Color));
      // At round 5, each line has one point per round played so far.
      QCOMPARE(line->points().size(), 5);
    }
    // White and black must stand out from the plot and from each other's kin.
    const QColor plot = stats.chart()->plotAreaBackgroundBrush().color();
    for (int seat : {4, 6}) {
      const QColor line = stats.series(seat)->pen().color();
      QVERIFY(qAbs(line.lightness() - plot.lightness()) > 100);
      QCOMPARE(stats.series(seat)->pen().style(), Qt::DashLine);
    }
    QCOMPARE(stats.chart()->legend()->markers().size(), kSeats);
  }

  void rowsCoverTheLastHundredRounds_data() {
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<int>("lastSlot");
    QTest::newRow("round 1") << 1 << 1 << 1 << 1;
    QTest::newRow("round 37") << 37 << 37 << 1 << 37;
    // History past a hundred rounds wraps: round 130 sits in slot 30, so the hundred rows run from
    // slot 31 (round 31) through slot 99 and back to slot 30.
    QTest::newRow("round 130: row 1 is round 31") << 130 << 100 << 31 << 30;
  }

  void rowsCoverTheLastHundredRounds() {
    QFETCH(int, round);
    QFETCH(int, rows);
    QFETCH(int, firstSlot);
    QFETCH(int, lastSlot);
    const Game game = GameWithHistory(round);
    StatisticsWindow stats(game, nullptr);
    for (ChartTable table : {ChartTable::Countries, ChartTable::Armies}) {
      const int scale = table == ChartTable::Armies ? 1000 : 2000;
      // Countries is the option the dialog opens on, so only the switch to Armies needs a click,
      // and the loop must visit Countries first.
      if (table == ChartTable::Armies)
        QTest::mouseClick(stats.armiesOption(), Qt::LeftButton);
      for (int seat = 0; seat < kSeats; ++seat) {
        const QList<QPointF> points = stats.series(seat)->points();
        QCOMPARE(points.size(), rows);
        // Points are numbered from 1 on the x axis, whatever slot they came from.
        QCOMPARE(points.first(), QPointF(1, scale * firstSlot + seat));
        QCOMPARE(points.last(), QPointF(rows, scale * lastSlot + seat));
      }
    }
  }

  void switchingTablesRedraws() {
    const Game game = GameWithHistory(12);
    StatisticsWindow stats(game, nullptr);
    stats.show();
    QTest::mouseClick(stats.armiesOption(), Qt::LeftButton);
    QVERIFY(stats.armiesOption()->isChecked());
    // Point index 2 is row 3, slot 3, for seat 1: 3 * 1000 + 1 under Armies and 3 * 2000 + 1 after
    // switching back.
    QCOMPARE(stats.series(1)->points().at(2).y(), 3001.0);
    QTest::mouseClick(stats.countriesOption(), Qt::LeftButton);
    QCOMPARE(stats.series(1)->points().at(2).y(), 6001.0);
  }

  void okClosesTheWindow() {
    const Game game = GameWithHistory(2);
    StatisticsWindow stats(game, nullptr);
    stats.show();
    QTest::mouseClick(stats.okButton(), Qt::LeftButton);
    QVERIFY(!stats.isVisible());
    // OK closes the dialog by accepting it, not by rejecting it.
    QCOMPARE(stats.result(), int(QDialog::Accepted));
  }

  void roundZeroDrawsNoRows() {
    const Game game = GameWithHistory(0);
    StatisticsWindow stats(game, nullptr);
    // With no round played there is no row to draw, and the series is left empty.
    QVERIFY(stats.series(0)->points().isEmpty());
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::StatisticsWindowTest)
#include "statistics_window_test.moc"
