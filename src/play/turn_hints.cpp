/*
 * Builds the status-line texts after a conquest, a move and a deselection. It picks among
 * catalogue texts by whether a free move is under way and whether the turn has ended, shown by a
 * negative CurrentPlayer.
 */
#include "play/turn_hints.h"

#include "model/number_text.h"
#include "model/text_catalogue.h"

namespace kordanth {

namespace {

const std::string &NameOf(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)].Name;
}

} // namespace

std::string ConquestHint(const Game &game, int from, int to) {
  return Say(Text::HintConquest, NameOf(game, to), NameOf(game, from));
}

std::string MoveHint(const Game &game, int from, int to, int moved) {
  // A negative CurrentPlayer, meaning the turn has ended, counts as a free move here, so the hint
  // never offers an attack.
  const bool freeMove = game.CurrentPlayer < 0 || game.Players[game.CurrentPlayer].FreeMove >= 0;
  std::string done = Say(Text::HintMoved, ArmiesText(moved), NameOf(game, from), NameOf(game, to));
  if (freeMove)
    done = Say(Text::HintFreeMove, done);
  // With more than one army left on from, another click can move more. With one left, nothing can
  // be spared, and the text says whether the turn ended or the selection moved on.
  if (game.Countries[static_cast<std::size_t>(from)].Armies > 1)
    return Say(freeMove ? Text::HintMoveMoreOrEnd : Text::HintMoveMoreOrAttack, done,
               NameOf(game, to));
  if (game.CurrentPlayer < 0)
    return Say(Text::HintNoneToSpareTurnEnded, done, NameOf(game, from));
  return Say(Text::HintNoneToSpareSelected, done, NameOf(game, from), NameOf(game, to));
}

std::string DeselectHint(const Game &game, int country) {
  return Say(game.CurrentPlayer < 0 ? Text::HintDeselectedTurnEnded : Text::HintDeselected,
             NameOf(game, country));
}

} // namespace kordanth
