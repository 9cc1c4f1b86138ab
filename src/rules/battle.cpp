#include "rules/battle.h"

#include <array>
#include <charconv>

#include "model/board.h"
#include "rules/dice_counts.h"
#include "rules/reinforcements.h"

namespace kordanth {

namespace {

using Dice = std::array<int, 3>;

void ThrowDice(Generator &gen, Dice &dice, int count) {
  for (int i = 0; i < count; ++i)
    dice[static_cast<std::size_t>(i)] = RollDie(gen);
}

// Two passes of neighbour swaps sort up to three dice from high to low.
void SortHighToLow(Dice &dice, int count) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i + 1 < count; ++i) {
      auto at = static_cast<std::size_t>(i);
      if (dice[at + 1] > dice[at])
        std::swap(dice[at], dice[at + 1]);
    }
  }
}

// "642 : 53": the attack code as plain digits, then the defence code in its
// signed form. Written straight into one short text, as it is made for every
// exchange of dice.
std::string FightResultsText(const Dice &attack, const Dice &defence) {
  std::array<char, 16> text{};
  char *end =
      std::to_chars(text.begin(), text.end(), 100 * attack[0] + 10 * attack[1] + attack[2]).ptr;
  *end++ = ' ';
  *end++ = ':';
  const int defenceCode = 10 * defence[0] + defence[1];
  if (defenceCode >= 0)
    *end++ = ' ';
  end = std::to_chars(end, text.end(), defenceCode).ptr;
  return std::string(text.begin(), end);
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
  Dice attack{};
  Dice defence{};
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
    ctx.ui.SetFightResults(FightResultsText(attack, defence));

    for (int i = 0; i < MinOf(defenceDice, attackDice); ++i) {
      auto at = static_cast<std::size_t>(i);
      if (attack[at] > defence[at]) {
        TakeArmies(game, to, 1);
        defender.Armies -= 1;
      } else {
        TakeArmies(game, from, 1);
        attacker.Armies -= 1;
      }
    }
    if (target.Armies == 0)
      Conquer(game, from, to, attackDice);

    again = tillDeath && attacker.PType == PlayerType::Human && source.Armies > 1 &&
            target.Owner != source.Owner;
  } while (again);
  ctx.ui.UpdateCountry(from);
  ctx.ui.UpdateCountry(to);
}

} // namespace kordanth
