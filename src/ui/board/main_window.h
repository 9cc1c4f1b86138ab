// Form1, the main window: the map with the 42 country labels and the status
// labels around it, at their designed places times the board's scale, which
// follows the window's size (912 x 630 is the scale of one). It only builds and lays out
// the controls; the front end (window_front_end.h) writes them, and the
// menus, keys and map clicks are wired on top of it.
#pragma once

#include <QMainWindow>

#include <array>

#include "model/game_state.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kordanth {

class MapBoard;
class OutlinedLabel;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // dataFolder holds the map picture.
  explicit MainWindow(const QString &dataFolder, QWidget *parent = nullptr);

  // The folder the map picture came from, for another window of the same map.
  const QString &dataFolder() const { return dataFolder_; }
  MapBoard *board() const { return board_; }
  OutlinedLabel *remark() const { return remark_; }
  OutlinedLabel *fightStyle() const { return fightStyle_; }
  OutlinedLabel *stepLabel() const { return stepLabel_; }
  OutlinedLabel *fightType() const { return fightType_; }
  QLabel *allocation() const { return allocation_; }
  OutlinedLabel *fightResults() const { return fightResults_; }
  OutlinedLabel *labelStats() const { return labelStats_; }
  OutlinedLabel *tradesLabel() const { return tradesLabel_; }
  OutlinedLabel *cardsTitle() const { return cardsTitle_; }
  OutlinedLabel *cardsLabel() const { return cardsLabel_; }
  QPushButton *endButton() const { return endButton_; }
  OutlinedLabel *country(int index) const { return countries_[static_cast<std::size_t>(index)]; }

  // Places the window in the middle of the screen it is on, unless it fills it.
  void CentreOnScreen();
  // Into full screen, or back to the state before it.
  void SetFullScreen(bool fullScreen);
  // Escape's first duty in full screen, where a player expects it to take
  // the window back rather than end the game. Returns whether it did.
  bool LeaveFullScreen();

signals:
  void scaleChanged(qreal scale);
  void fullScreenChanged(bool fullScreen);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  OutlinedLabel *AddLabel(const char *name, const QRect &place, const char *text,
                          const char *toolTip = nullptr);
  void BuildStatusLabels();
  void BuildCountryLabels();

  QString dataFolder_;
  MapBoard *board_ = nullptr;
  OutlinedLabel *remark_ = nullptr;
  OutlinedLabel *fightStyle_ = nullptr;
  OutlinedLabel *stepLabel_ = nullptr;
  OutlinedLabel *fightType_ = nullptr;
  QLabel *allocation_ = nullptr;
  OutlinedLabel *fightResults_ = nullptr;
  OutlinedLabel *labelStats_ = nullptr;
  OutlinedLabel *tradesLabel_ = nullptr;
  OutlinedLabel *cardsTitle_ = nullptr;
  QFrame *line1_ = nullptr;
  OutlinedLabel *cardsLabel_ = nullptr;
  QPushButton *endButton_ = nullptr;
  std::array<OutlinedLabel *, kCountries> countries_{};
};

} // namespace kordanth
