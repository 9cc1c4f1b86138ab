// The Expert's imagined games: a copy of the game, played on from a move it
// considers with the engine's own rules, every seat by its level's fixed
// logic, to a horizon where the position is rated.
#pragma once

#include "model/front_end.h"

namespace kordanth {

// How far an imagined game is played before it is rated: this many rounds of
// the main phase after the one under way (the claim and the start armies
// still to come are played first). Every seat's answer to the move, and the
// seat's own next turn, are in it; longer games rated no better for their
// cost (docs/expert.md).
inline constexpr int kImaginedRounds = 2;

// Where in the seat's turn the considered move leaves it; the imagined game
// plays the rest of the turn as the Hard player would.
enum class TurnStage {
  Prepared, // the cards traded and the pool counted: the whole turn to come
  Claimed,  // a claim or a start army: the turn is over
  Placed,   // the armies are placed: the attacks, the free move to come
  Attacked, // the attacks are over: the free move to come
  Done,     // the free move is made: the turn is over
};

// Plays the rest of the seat's turn from stage, then the game on to the
// horizon, and rates the seat's result: 1 for a won game, 0 for a lost one,
// otherwise the seat's share of the strength on the board (RatePosition).
// planner plays the Expert seats (nullptr: as Hard).
double PlayOnAndRate(Context &ctx, int seat, TurnStage stage);

// The seat's chance of winning as the board suggests it: its share of the
// seats' strength, where strength is armies and three turns of income,
// squared so that a lead counts for more than its size.
double RatePosition(const Game &game, int seat);

} // namespace kordanth
