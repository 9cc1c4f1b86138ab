/*
 * Decides from each seat's country count and from the owners of the countries whether play has
 * ended and which seat holds the board.
 */
#include "rules/game_over.h"

namespace kordanth {

bool IsGameOver(const Game &game) {
  for (int seat = 0; seat < kSeats; ++seat) {
    const Player &player = game.Players[seat];
    if (player.PType != PlayerType::None && player.CountryCount >= 1 &&
        player.CountryCount < kCountries) {
      // A live seat holding some but not all countries means play goes on.
      return false;
    }
  }
  return game.Phase == GamePhase::Main && !game.ScenarioMode;
}

int RulerOfTheWorld(const Game &game) {
  const int owner = game.Countries[0].Owner;
  for (int country = 1; country < kCountries; ++country) {
    if (game.Countries[static_cast<std::size_t>(country)].Owner != owner)
      return kNobody;
  }
  return owner;
}

} // namespace kordanth
