#include "play/turn_hints.h"

#include "model/number_text.h"

namespace kordanth {

namespace {

const std::string &NameOf(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)].Name;
}

} // namespace

std::string ConquestHint(const Game &game, int from, int to) {
  return NameOf(game, to) + " is yours: click it to move more armies in from " +
         NameOf(game, from) + ".";
}

std::string MoveHint(const Game &game, int from, int to, int moved) {
  const bool freeMove = game.CurrentPlayer < 0 || game.Players[game.CurrentPlayer].FreeMove >= 0;
  const std::string done = (freeMove ? "Free move: " : "") + ArmiesText(moved) + " moved from " +
                           NameOf(game, from) + " to " + NameOf(game, to);
  if (game.Countries[static_cast<std::size_t>(from)].Armies > 1) {
    return done + ". Click " + NameOf(game, to) + " again to move more, or " +
           (freeMove ? "end the turn." : "attack on.");
  }
  return done + ", and " + NameOf(game, from) + " has none to spare: " +
         (game.CurrentPlayer < 0 ? "that ended your turn."
                                 : NameOf(game, to) + " is selected now.");
}

std::string DeselectHint(const Game &game, int country) {
  if (game.CurrentPlayer < 0)
    return NameOf(game, country) +
           " is no longer selected: that ended the free move and your turn.";
  return NameOf(game, country) +
         " is no longer selected: click one of your countries to attack or move from it.";
}

} // namespace kordanth
