#include "play/aimed_attack.h"

#include <cstdio>

#include "model/current_seat.h"
#include "play/round_loop.h"

namespace kordanth {

std::optional<BattleOdds> AimedAttackOdds(const Game &game, int target) {
  if (!HumanTurnRunning(game) || game.CurrentPlayer < 0 || target < 0 || target >= kCountries)
    return std::nullopt;
  const Player &seat = CurrentSeat(game);
  if (seat.Selected < 0 || seat.FreeMove != -1 || !IsNeighbour(game, seat.Selected, target))
    return std::nullopt;
  const Country &from = game.Countries[static_cast<std::size_t>(seat.Selected)];
  const Country &to = game.Countries[static_cast<std::size_t>(target)];
  if (from.Armies < 2 || to.Armies < 1 || to.Owner == game.CurrentPlayer)
    return std::nullopt;
  return FightTillDeathOdds(from.Armies, to.Armies, seat.AttackStyle,
                            game.Players[to.Owner].DefenceStyle);
}

std::string AimedAttackText(const Game &game, int target) {
  const std::optional<BattleOdds> odds = AimedAttackOdds(game, target);
  if (!odds)
    return {};
  char figures[120];
  std::snprintf(figures, sizeof figures,
                ": %.1f%% to take it; expected losses %.2f yours, %.2f theirs",
                odds->conquest * 100, odds->attackerLosses, odds->defenderLosses);
  return "Till death on " + game.Countries[static_cast<std::size_t>(target)].Name + figures;
}

} // namespace kordanth
