/*
 * Turns a loop status and the game it left into the winning seat and the line printed at the end
 * of each game.
 */
#include "app/result_line.h"

namespace kordanth {

// Only these three statuses ask RulerOfTheWorld for a winner; any other, such as
// LoopStatus::HumanTurn, gives kNobody.
int Winner(LoopStatus status, const Game &game) {
  const bool ended = status == LoopStatus::GameOver || status == LoopStatus::Stalled ||
                     status == LoopStatus::NotRunning;
  return ended ? RulerOfTheWorld(game) : kNobody;
}

std::string ResultLine(int number, LoopStatus status, const Game &game) {
  const int ruler = Winner(status, game);
  const std::string rounds = " after " + std::to_string(game.Loop.RoundsPlayed) + " rounds";
  const std::string head = "game " + std::to_string(number) + ": ";
  if (ruler != kNobody)
    return head + "winner seat " + std::to_string(ruler + 1) + rounds + "\n";
  if (status == LoopStatus::Stalled)
    return head + "no winner" + rounds + ": no seat left in play can attack\n";
  return head + "no winner" + rounds + "\n";
}

} // namespace kordanth
