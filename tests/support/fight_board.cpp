/*
 * Sets up battle tests on SmallBoard: seat 0 attacks from kFrom with the given style and armies,
 * and seat 1 defends kTo. FightOnce runs a single Fight between them and works out each side's
 * losses from the armies before and after.
 */
#include "support/fight_board.h"

#include "rules/battle.h"
#include "support/small_board.h"

namespace kordanth::testing {

Game FightBoard(const Sides &setup, PlayerType attacker) {
  Game game = SmallBoard();
  game.Players[0].PType = attacker;
  game.Players[1].PType = PlayerType::Medium;
  game.Players[0].AttackStyle = setup.attack;
  game.Players[1].DefenceStyle = setup.defence;
  Give(game, 0, {kFrom}, setup.fromArmies);
  Give(game, 1, {kTo}, setup.toArmies);
  GiveRange(game, 2, 2, kCountries - 1, 1);
  return game;
}

Outcome FightOnce(Game &game, FrontEnd &ui, Generator &gen, bool tillDeath) {
  Context ctx{game, ui, gen};
  int fromBefore = game.Countries[kFrom].Armies;
  int toBefore = game.Countries[kTo].Armies;
  Fight(ctx, kFrom, kTo, tillDeath);
  // After a conquest, kTo has the attacker's owner.
  bool conquered = game.Countries[kTo].Owner == game.Countries[kFrom].Owner;
  // After a conquest, the armies on kTo came over from kFrom, so they are counted as moved, not
  // lost; all of toBefore counts as the defender's loss.
  int moved = conquered ? game.Countries[kTo].Armies : 0;
  return {fromBefore - game.Countries[kFrom].Armies - moved,
          conquered ? toBefore : toBefore - game.Countries[kTo].Armies, conquered};
}

} // namespace kordanth::testing
