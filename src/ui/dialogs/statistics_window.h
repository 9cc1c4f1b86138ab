// Stats, the statistics window: one line per seat of its armies or its
// countries round by round, over the last 100 rounds at most. It reads the
// history as it stands when shown; switching tables only redraws.
#pragma once

#include <QDialog>

#include "play/statistics.h"

class QChart;
class QLineSeries;
class QPushButton;
class QRadioButton;

namespace kordanth {

class StatisticsWindow : public QDialog {
  Q_OBJECT
public:
  StatisticsWindow(const Game &game, QWidget *owner);

  QChart *chart() const { return chart_; }
  // Point (j, value) is row j of the seat's line.
  QLineSeries *series(int seat) const { return series_[static_cast<std::size_t>(seat)]; }
  QRadioButton *armiesOption() const { return armiesOption_; }
  QRadioButton *countriesOption() const { return countriesOption_; }
  QPushButton *okButton() const { return okButton_; }

private:
  // ChartOption_Click: fills the chart from one history table.
  void Fill(ChartTable table);

  const Game &game_;
  QChart *chart_ = nullptr;
  std::array<QLineSeries *, kSeats> series_{};
  QRadioButton *armiesOption_ = nullptr;
  QRadioButton *countriesOption_ = nullptr;
  QPushButton *okButton_ = nullptr;
};

} // namespace kordanth
