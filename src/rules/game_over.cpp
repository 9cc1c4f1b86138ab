#include "rules/game_over.h"

namespace kordanth {

bool IsGameOver(const Game &game) {
  for (int seat = 0; seat < kSeats; ++seat) {
    const Player &player = game.Players[seat];
    if (player.PType != PlayerType::None && player.CountryCount >= 1 &&
        player.CountryCount < kCountries) {
      return false;
    }
  }
  return game.Phase == GamePhase::Main && !game.ScenarioMode;
}

} // namespace kordanth
