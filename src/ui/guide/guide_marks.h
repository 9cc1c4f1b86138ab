// What a step of the first-game guide points at, in the board's designed
// coordinates, for the seat the guide speaks to. Read from the game and the
// window each time, so that the marks follow the game.
#pragma once

#include <QRect>

#include <vector>

#include "model/game_state.h"
#include "ui/guide/guide_steps.h"

namespace kordanth {

class MainWindow;

struct GuideMarks {
  std::vector<int> countries;  // ringed as the seat's own
  int source = -1;             // an attack: an own country with an enemy neighbour
  int target = -1;             // and that neighbour
  std::vector<QRect> frames;   // labels and buttons around the map
  std::vector<int> arrowsDown; // across the map, pointing at the line under it
};

// The human seat whose turn waits, else the first human seat, else -1.
int GuideSeat(const Game &game);

GuideMarks MarksOf(GuideMark mark, const Game &game, const MainWindow &window);

} // namespace kordanth
