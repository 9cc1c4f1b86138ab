// What the player is told on the status line: when a click or key of a
// human turn is refused, and after a click whose effect the board alone does
// not make plain, what it did and what the next click does.
#pragma once

#include <string>

#include "model/game_state.h"

namespace kordanth {

inline constexpr const char *kHintPlaceBeforeEnding =
    "Place all your armies before ending the turn.";
inline constexpr const char *kHintPlaceBeforeAttacking = "Place all your armies before you attack.";
inline constexpr const char *kHintSelectFirst =
    "Select one of your countries first, then click the enemy to attack.";
inline constexpr const char *kHintNoAttackAfterFreeMove =
    "No more attacks after the free move: end the turn instead.";
inline constexpr const char *kHintNotANeighbour =
    "That country does not border the selected one: attack a neighbour.";
inline constexpr const char *kHintOneArmyCannotAttack =
    "A country with one army cannot attack: select one with more.";
inline constexpr const char *kHintOneArmyCannotAct =
    "A country with one army can neither attack nor move: select one with more.";
inline constexpr const char *kHintOneArmyCannotMove =
    "A country with one army has none to move: select one with more.";
inline constexpr const char *kHintOneFreeMove =
    "The free move goes to one country only: end the turn when it is done.";
inline constexpr const char *kHintClaimAFreeCountry =
    "That country is taken: claim one that belongs to nobody.";
inline constexpr const char *kHintStartArmiesOnOwnLand =
    "Place your start armies on your own countries.";
inline constexpr const char *kHintNoSet =
    "Your cards make no set yet: three of a kind, one of each kind, or any two with a Wild.";
inline constexpr const char *kHintNoCards =
    "You hold no cards yet: each turn in which you conquer a country earns one.";

// `to` was just conquered from `from`, which still has armies to spare.
std::string ConquestHint(const Game &game, int from, int to);
// `moved` armies went from `from` into `to`, as the game now stands: whether
// the next click on `to` moves more, or the selection or the turn moved on.
std::string MoveHint(const Game &game, int from, int to, int moved);
// The selected country was clicked again; the free move ends the turn then.
std::string DeselectHint(const Game &game, int country);

} // namespace kordanth
