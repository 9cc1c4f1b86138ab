/*
 * Works out the fight-till-death odds of the attack the current human seat would make from its
 * selected country on a target, and formats them as one line of text. AimedAttackText calls
 * AimedAttackOdds and gives an empty string whenever the odds come back empty because the attack
 * could not be made.
 */
#include "play/aimed_attack.h"

#include <cstdio>

#include "model/current_seat.h"
#include "model/text_catalogue.h"
#include "play/round_loop.h"

namespace kordanth {

namespace {

// The figure with `decimals` places after the point, as printf rounds it.
std::string Fixed(double value, int decimals) {
  char text[40];
  // snprintf truncates to the buffer rather than writing past it.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

} // namespace

std::optional<BattleOdds> AimedAttackOdds(const Game &game, int target) {
  if (!HumanTurnRunning(game) || game.CurrentPlayer < 0 || target < 0 || target >= kCountries)
    return std::nullopt;
  const Player &seat = CurrentSeat(game);
  if (seat.Selected < 0 || seat.FreeMove != -1 || !IsNeighbour(game, seat.Selected, target))
    return std::nullopt;
  const Country &from = game.Countries[static_cast<std::size_t>(seat.Selected)];
  const Country &to = game.Countries[static_cast<std::size_t>(target)];
  // The attacker needs at least two armies, because one must stay behind.
  if (from.Armies < 2 || to.Armies < 1 || to.Owner == game.CurrentPlayer)
    return std::nullopt;
  return FightTillDeathOdds(from.Armies, to.Armies, seat.AttackStyle,
                            game.Players[to.Owner].DefenceStyle);
}

std::string AimedAttackText(const Game &game, int target) {
  const std::optional<BattleOdds> odds = AimedAttackOdds(game, target);
  if (!odds)
    return {};
  // conquest is a fraction, so 0.632 is shown as "63.2".
  return Say(Text::AimedAttack, game.Countries[static_cast<std::size_t>(target)].Name,
             Fixed(odds->conquest * 100, 1), Fixed(odds->attackerLosses, 2),
             Fixed(odds->defenderLosses, 2));
}

} // namespace kordanth
