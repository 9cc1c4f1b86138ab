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
// A saved game (scenario flag 0) that is not over, besides, in the main phase
// (game phase 0) or once every country is owned (the claim phase then closes
// after the next turn):
// - some seat in play owns a country, or the game would end at once with
//   nobody as the winner;
// - some owned country holds an army. The main phase passes over every seat
//   without armies, so the rounds would go round for ever without a turn.
// One owned country without an army is a game our program can make: a claim
// made with an empty pool while a scenario is built owns a country and places
// nothing, and play can start from that board. It is harmless (any attack
// takes it at once, and its owner can place on it), so it is accepted.
// A game is over when one seat in play owns all 42 countries; it is loaded
// only to be announced, so nothing more is asked of it. A scenario holds
// whatever its builder left, from an empty board on. A file saved before any
// game was set up holds no game to go on from (HoldsNoGame): its board is
// the placeholder start-up leaves, owners of any seat type included, and
// loading it starts nothing, so nothing is asked of it either.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"

namespace kordanth {

// The first rule game breaks, as one line naming the file line and the value,
// or nothing. scenarioFile is the file's scenario flag.
std::optional<std::string> ImpossibleGameProblem(const Game &game, bool scenarioFile);

// Saved before any game was set up: line 114 counts no seat in play, where
// every game set up, and every scenario, counts at least one.
bool HoldsNoGame(const Game &game);

} // namespace kordanth
