// Paints what the replay shows: each step's countries from the step's own
// values, its arrow or ring on the overlay and an exchange's dice and words;
// when the replay ends, every label from the game, so that the board seen is
// the engine's board again.
#pragma once

#include <QObject>

#include "ui/board/step_overlay.h"
#include "ui/front_end/window_front_end.h"
#include "ui/replay/turn_replay.h"

namespace kordanth {

class ReplayView : public QObject {
  Q_OBJECT
public:
  ReplayView(TurnReplay &replay, WindowFrontEnd &ui, MainWindow &window, const Game &game);

  StepOverlay &overlay() { return *overlay_; }

private:
  void ShowStep(const TurnStep &step);
  void ShowGame(const TurnReplay &replay);

  WindowFrontEnd &ui_;
  StepOverlay *overlay_;
};

} // namespace kordanth
