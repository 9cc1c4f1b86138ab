/*
 * Draws the statistics chart in a fixed-size dialog. The constructor makes one line series per
 * seat, styled by seat colour, along with the chart view, the Armies/Countries radio pair and OK.
 * It then fills the chart with the Countries table by hand. Each radio click calls Fill with its
 * own table. Fill keeps the series objects and replaces their points, but it deletes and rebuilds
 * both axes on every call.
 */
#include "ui/dialogs/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

#include "ui/widgets/seat_colours.h"

namespace kordanth {

namespace {

// The seat colours include black and white; on a mid-grey plot both stand
// out, and they are dashed besides so that neither is taken for a grid line.
QPen SeatPen(const QColor &colour) {
  // Width 2 for every seat; only exact black or exact white get the dash style, and every other
  // colour stays solid.
  QPen pen(colour, 2);
  if (colour == Qt::black || colour == Qt::white)
    pen.setStyle(Qt::DashLine);
  return pen;
}

} // namespace

StatisticsWindow::StatisticsWindow(const Game &game, QWidget *owner) : QDialog(owner), game_(game) {
  setWindowTitle(QCoreApplication::translate("StatisticsWindow", "Statistics"));
  setFixedSize(620, 386);

  chart_ = new QChart;
  chart_->setPlotAreaBackgroundBrush(QColor(128, 128, 128));
  chart_->setPlotAreaBackgroundVisible(true);
  chart_->legend()->setAlignment(Qt::AlignRight);
  for (int seat = 0; seat < kSeats; ++seat) {
    // addSeries gives the chart ownership of the series. The pointer is also kept in series_ so
    // that Fill can swap its points without recreating the line.
    auto *line = new QLineSeries(chart_);
    line->setPen(SeatPen(SeatColour(game, seat)));
    line->setPointsVisible(true);
    chart_->addSeries(line);
    series_[static_cast<std::size_t>(seat)] = line;
  }
  auto *view = new QChartView(chart_, this);
  view->setRenderHint(QPainter::Antialiasing);
  view->setGeometry(0, 0, 617, 345);

  auto *frame = new QGroupBox(QCoreApplication::translate("StatisticsWindow", "Select"), this);
  armiesOption_ =
      new QRadioButton(QCoreApplication::translate("StatisticsWindow", "Armies"), frame);
  countriesOption_ =
      new QRadioButton(QCoreApplication::translate("StatisticsWindow", "Countries"), frame);
  auto *options = new QHBoxLayout(frame);
  options->setContentsMargins(8, 0, 8, 0);
  options->addWidget(armiesOption_);
  options->addWidget(countriesOption_);
  frame->setGeometry(120, 344, qMax(169, frame->sizeHint().width()), 41);

  okButton_ = new QPushButton(QCoreApplication::translate("StatisticsWindow", "OK"), this);
  okButton_->setGeometry(376, 352, 81, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  connect(armiesOption_, &QRadioButton::clicked, this, [this] { Fill(ChartTable::Armies); });
  connect(countriesOption_, &QRadioButton::clicked, this, [this] { Fill(ChartTable::Countries); });
  // setChecked does not emit clicked, so the first fill is run by hand on the next line.
  countriesOption_->setChecked(true);
  Fill(ChartTable::Countries);
}

void StatisticsWindow::Fill(ChartTable table) {
  const ChartData data = BuildChart(game_, table);
  // A removed axis is handed back to us.
  for (QAbstractAxis *axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }

  // Starts at 1, so the amount axis still has a nonzero range when every value is 0 or there are
  // no rows at all.
  int highest = 1;
  for (int seat = 0; seat < kSeats; ++seat) {
    const ChartSeries &values = data.series[static_cast<std::size_t>(seat)];
    QList<QPointF> points;
    for (std::size_t row = 0; row < values.values.size(); ++row) {
      // x is the 1-based row position: a history of three rows gives points at x = 1, 2 and 3.
      points.append(QPointF(static_cast<qreal>(row + 1), values.values[row]));
      highest = qMax(highest, values.values[row]);
    }
    QLineSeries *line = series(seat);
    line->setName(QString::fromStdString(values.label));
    line->replace(points);
  }

  // Rows are numbered 1 to n, whatever round they hold.
  const int rowCount = static_cast<int>(data.rowLabels.size());
  auto *rows = new QValueAxis;
  // The top is at least 2, so a history of zero or one row still gives a usable 1..2 range.
  rows->setRange(1, qMax(rowCount, 2));
  rows->setLabelFormat(QStringLiteral("%d"));
  rows->setTickType(QValueAxis::TicksDynamic);
  rows->setTickAnchor(0);
  // One tick per row up to 10 rows, every 5 up to 50, else every 10. With the anchor at 0, 30 rows
  // get ticks at 5, 10, …, 30.
  rows->setTickInterval(rowCount <= 10 ? 1 : rowCount <= 50 ? 5 : 10);
  auto *amounts = new QValueAxis;
  amounts->setRange(0, highest);
  // Rounds the range outward to tidy tick values, so the top may end above highest.
  amounts->applyNiceNumbers();
  amounts->setLabelFormat(QStringLiteral("%d"));
  chart_->addAxis(rows, Qt::AlignBottom);
  chart_->addAxis(amounts, Qt::AlignLeft);
  // Each series must be attached to the fresh axes, because the old axes were deleted above.
  for (QLineSeries *line : series_) {
    line->attachAxis(rows);
    line->attachAxis(amounts);
  }
}

} // namespace kordanth
