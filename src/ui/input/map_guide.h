// What the map tells a player beyond the rules: a status line under the
// board with the hint of the last refused click, the country the mouse
// points at outlined, and, when that country is an enemy neighbour of the
// selected one, the odds of taking it by fighting till death. It reads the
// game and never changes it.
#pragma once

#include <QObject>

#include "model/game_state.h"

namespace kordanth {

class LandMouse;
class MainWindow;
class MapBoard;
class StatusLine;

class MapGuide : public QObject {
  Q_OBJECT
public:
  MapGuide(MainWindow &window, const Game &game);

  StatusLine *statusLine() const { return line_; }
  LandMouse *landMouse() const { return mouse_; }
  // The game changed by no click or key of this window: the odds of the
  // country pointed at are worked out again.
  void GameChanged();

private:
  void ShowPointed(int country);

  MapBoard *board_;
  const Game &game_;
  StatusLine *line_ = nullptr;
  LandMouse *mouse_ = nullptr;
};

} // namespace kordanth
