#include "app/result_line.h"

namespace kordanth {

std::string ResultLine(int number, LoopStatus status, const Game &game) {
  const bool winner =
      status == LoopStatus::GameOver || (status == LoopStatus::NotRunning && IsGameOver(game));
  return "game " + std::to_string(number) + ": " +
         (winner ? "winner seat " + std::to_string(game.Countries[0].Owner + 1)
                 : std::string("no winner")) +
         " after " + std::to_string(game.Loop.RoundsPlayed) + " rounds\n";
}

} // namespace kordanth
