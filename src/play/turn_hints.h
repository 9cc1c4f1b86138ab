// What the player is told when a click or key of a human turn is refused.
#pragma once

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

} // namespace kordanth
