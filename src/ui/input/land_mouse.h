// The mouse on the land of the map. A press or release on the land of a
// country, bare or under a status label's text, acts as one on its label,
// with the same button; a release follows its press, as it does on a label.
// The country the mouse points at, by its label or its land, is reported as
// it changes, and again after every click or key, when the board may have
// changed under a still mouse.
#pragma once

#include <QObject>

#include <array>

#include "model/game_state.h"

namespace kordanth {

class MainWindow;
class MapBoard;
class OutlinedLabel;

class LandMouse : public QObject {
  Q_OBJECT
public:
  // Installed on the board after the map mouse, so that it sees the board's
  // presses and releases first.
  LandMouse(MainWindow &window, QObject *parent);

  int pointed() const { return pointed_; }

signals:
  // The country pointed at, or -1 for none.
  void pointedAt(int country);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  int LabelCountry(const QObject *watched) const;
  bool LandShowsAt(const QPoint &point) const;
  int CountryAtBoardPoint(const QPoint &point) const;
  bool BoardButton(QEvent *event);
  bool UnderPopup() const;
  void TrackMouseOver(QObject *child);
  void Point(int country);
  void ReportAfterwards();

  MapBoard *board_;
  std::array<OutlinedLabel *, kCountries> labels_{};
  int pointed_ = -1;
  int pressed_ = -1; // the country whose land a button went down on
};

} // namespace kordanth
