// A turn's steps in words: the outcome of one exchange of dice, for the
// battle panel, and one line per step for the game log.
#pragma once

#include <string>

#include "model/game_state.h"
#include "model/turn_step.h"

namespace kordanth {

// "You lose 1, Argentina loses 1" or "Alaska loses 2, Brazil is conquered":
// the attacker is "You" when a human attacks; a side that lost nothing is
// left out. Empty for a step that is no exchange.
std::string BattleOutcomeText(const Game &game, const TurnStep &step);

// "Player 1 places 3 on Alaska", "Player 1 attacks Peru from Brazil: 6 5
// against 4 - Peru loses 1", "Player 1 takes Peru, 3 armies move in",
// "Player 1 moves 2 from Peru to Chile", "Player 1 trades cards for 6 armies".
std::string StepLogLine(const Game &game, const TurnStep &step);

} // namespace kordanth
