// Drawn over the whole map while a replay shows a step: an arrow from the
// attacking or moving country to its target, in the seat's colour, with the
// dice of an exchange at its middle (between neighbours across the map's
// side edge it goes off one edge and comes in from the other); a ring and the count placed around a
// reinforced country. Mouse events pass through it.
#pragma once

#include <QWidget>

#include <optional>

#include "model/game_state.h"
#include "model/turn_step.h"

namespace kordanth {

class MainWindow;

class StepOverlay : public QWidget {
  Q_OBJECT
public:
  StepOverlay(MainWindow &window, const Game &game);

  void Show(const TurnStep &step);
  void Clear();
  const std::optional<TurnStep> &step() const { return step_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QPointF CentreOf(int country) const;
  void PaintArrow(QPainter &painter, const TurnStep &step) const;
  void PaintPlacement(QPainter &painter, const TurnStep &step) const;

  MainWindow &window_;
  const Game &game_;
  std::optional<TurnStep> step_;
};

} // namespace kordanth
