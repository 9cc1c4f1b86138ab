// What the player is told on the status line: when a click or key of a
// human turn is refused, and after a click whose effect the board alone does
// not make plain, what it did and what the next click does.
#pragma once

#include <string>

#include "model/game_state.h"
#include "model/text_catalogue.h"

namespace kordanth {

inline constexpr NamedText kHintPlaceBeforeEnding{Text::HintPlaceBeforeEnding};
inline constexpr NamedText kHintPlaceBeforeAttacking{Text::HintPlaceBeforeAttacking};
inline constexpr NamedText kHintSelectFirst{Text::HintSelectFirst};
inline constexpr NamedText kHintNoAttackAfterFreeMove{Text::HintNoAttackAfterFreeMove};
inline constexpr NamedText kHintNotANeighbour{Text::HintNotANeighbour};
inline constexpr NamedText kHintOneArmyCannotAttack{Text::HintOneArmyCannotAttack};
inline constexpr NamedText kHintOneArmyCannotAct{Text::HintOneArmyCannotAct};
inline constexpr NamedText kHintOneArmyCannotMove{Text::HintOneArmyCannotMove};
inline constexpr NamedText kHintOneFreeMove{Text::HintOneFreeMove};
inline constexpr NamedText kHintClaimAFreeCountry{Text::HintClaimAFreeCountry};
inline constexpr NamedText kHintStartArmiesOnOwnLand{Text::HintStartArmiesOnOwnLand};
inline constexpr NamedText kHintNoSet{Text::HintNoSet};
inline constexpr NamedText kHintNoCards{Text::HintNoCards};

// `to` was just conquered from `from`, which still has armies to spare.
std::string ConquestHint(const Game &game, int from, int to);
// `moved` armies went from `from` into `to`, as the game now stands: whether
// the next click on `to` moves more, or the selection or the turn moved on.
std::string MoveHint(const Game &game, int from, int to, int moved);
// The selected country was clicked again; the free move ends the turn then.
std::string DeselectHint(const Game &game, int country);

} // namespace kordanth
