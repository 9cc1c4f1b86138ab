// What a saved game must be, beyond each value's own range, for the round loop
// to be able to go on from it. Every file our writer makes keeps these rules,
// in every phase; a file that breaks one is refused rather than played.
//
// Every file, game or scenario:
// - no country is owned by a seat whose player type is 0 (none): the loop
//   never gives that seat a turn, yet it could be named the winner;
// - a seat in play has 0..25 start armies left. 25 is the most any start
//   gives (two seats in play); a start-army count stays with a seat from one
//   game to the next when fortifying is off, but never grows. A negative count
//   is never counted down, and the seat's history would never be recorded.
// A saved game (scenario flag 0) that is not over, besides:
// - every owned country holds at least one army. A claimed country gets its
//   army at once and a conquered one the attackers that took it; a seat whose
//   countries are all empty would be passed over for ever without losing;
// - in the main phase (game phase 0) some seat in play owns a country, or the
//   game would end at once with nobody as the winner.
// A game is over when one seat in play owns all 42 countries; it is loaded
// only to be announced, so nothing more is asked of it. A scenario holds
// whatever its builder left: a claim made with an empty pool owns a country
// with no army, and an empty board is where every scenario starts.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"

namespace kordanth {

// The first rule game breaks, as one line naming the file line and the value,
// or nothing. scenarioFile is the file's scenario flag.
std::optional<std::string> ImpossibleGameProblem(const Game &game, bool scenarioFile);

} // namespace kordanth
