// The first-game guide as drawn over the whole board: the card with the
// step's title and text in the top right corner, over the Arctic sea where no
// label stands, and the step's marks on the board. Mouse events pass through
// it, the card included, so that the board under it still takes every click.
#pragma once

#include <QWidget>

#include "model/game_state.h"
#include "ui/guide/guide_marks.h"

namespace kordanth {

class MainWindow;

// Where the card and its controls stand, in the board's designed coordinates.
inline constexpr QRect kGuideCard{620, 2, 288, 92};
inline constexpr QRect kGuideControls{626, 68, 276, 22};

class GuideOverlay : public QWidget {
  Q_OBJECT
public:
  GuideOverlay(MainWindow &window, const Game &game);

  void ShowStep(int step);
  int step() const { return step_; }
  // The marks of the step shown, as the game stands.
  GuideMarks marks() const;
  // The step's text as the card shows it, in lines.
  QStringList shownText() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void PaintMarks(QPainter &painter, const GuideMarks &marks) const;
  void PaintCard(QPainter &painter) const;
  QRectF RingAround(int country) const;
  QFont CardFont() const;

  MainWindow &window_;
  const Game &game_;
  int step_ = 0;
};

} // namespace kordanth
