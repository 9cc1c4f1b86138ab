#include "rules/battle.h"

#include <array>

#include "model/board.h"
#include "model/step_report.h"
#include "rules/dice_counts.h"
#include "rules/reinforcements.h"

namespace kordanth {

namespace {

using Dice = std::array<int, 3>;

void ThrowDice(Generator &gen, Dice &dice, int count) {
  for (int i = 0; i < count; ++i)
    dice[static_cast<std::size_t>(i)] = RollDie(gen);
}

// High to low by compare-exchanges, without a branch on the dice.
void SortHighToLow(Dice &dice, int count) {
  const auto order = [&dice](std::size_t high, std::size_t low) {
    const int a = dice[high];
    const int b = dice[low];
    dice[high] = MaxOf(a, b);
    dice[low] = MinOf(a, b);
  };
  if (count >= 2)
    order(0, 1);
  if (count == 3) {
    order(1, 2);
    order(0, 1);
  }
}

void Conquer(Game &game, int from, int to, int attackDice) {
  Country &source = game.Countries[static_cast<std::size_t>(from)];
  Country &target = game.Countries[static_cast<std::size_t>(to)];
  Player &attacker = game.Players[source.Owner];
  MoveArmies(game, from, to, MaxOf(0, MinOf(attackDice, source.Armies - 1)));
  // Only a country taken from a seat earns a card.
  if (target.Owner >= 0)
    attacker.Conquered = true;
  SetOwner(game, to, source.Owner);
  attacker.Target = to;
  Recount(game);
}

} // namespace

void Fight(Context &ctx, int from, int to, bool tillDeath) {
  Game &game = ctx.game;
  Country &source = game.Countries[static_cast<std::size_t>(from)];
  Country &target = game.Countries[static_cast<std::size_t>(to)];
  // Kept across the exchanges of this call: an exchange with fewer dice
  // leaves the earlier values in the entries it does not throw.
  DiceThrow dice;
  Dice &attack = dice.Attack;
  Dice &defence = dice.Defence;
  bool again = false;
  do {
    Player &attacker = game.Players[source.Owner];
    Player &defender = game.Players[target.Owner];

    const int attackDice = AttackDiceCount(attacker.AttackStyle, source.Armies);
    ThrowDice(ctx.gen, attack, attackDice);
    SortHighToLow(attack, attackDice);
    const int defenceDice = DefenceDiceCount(defender.DefenceStyle, target.Armies, attackDice);
    ThrowDice(ctx.gen, defence, defenceDice);
    SortHighToLow(defence, defenceDice);
    dice.AttackDice = attackDice;
    dice.DefenceDice = defenceDice;
    dice.Thrown = true;

    TurnStep step;
    step.Kind = StepKind::Exchange;
    step.Seat = source.Owner;
    step.From = from;
    step.To = to;
    for (int i = 0; i < MinOf(defenceDice, attackDice); ++i) {
      auto at = static_cast<std::size_t>(i);
      if (attack[at] > defence[at]) {
        TakeArmies(game, to, 1);
        defender.Armies -= 1;
        step.DefenderLost += 1;
      } else {
        TakeArmies(game, from, 1);
        attacker.Armies -= 1;
        step.AttackerLost += 1;
      }
    }
    if (target.Armies == 0)
      Conquer(game, from, to, attackDice);
    // The throw is shown once the exchange is decided, with nothing shown in
    // between, so the front end sees the step before its dice.
    step.Dice = dice;
    ReportStep(ctx, step);
    ctx.ui.ShowDiceThrow(dice);

    again = tillDeath && attacker.PType == PlayerType::Human && source.Armies > 1 &&
            target.Owner != source.Owner;
  } while (again);
  ctx.ui.UpdateCountry(from);
  ctx.ui.UpdateCountry(to);
}

} // namespace kordanth
