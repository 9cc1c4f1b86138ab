/*
 * Finishes the seat's turn from the stage a considered move left it at, using the Hard player's
 * steps, then lets the round loop play every seat, humans included, up to a horizon, and scores
 * the seat's squared share of board strength.
 */
#include "expert/imagined_game.h"

#include <algorithm>

#include "computer/computer_turn.h"
#include "computer/evaluation.h"
#include "model/board.h"
#include "play/round_loop.h"
#include "rules/game_over.h"
#include "rules/reinforcements.h"

namespace kordanth {

namespace {

// Rounds the claim and the start armies still need, so that the horizon is
// counted in rounds of fighting.
int RoundsBeforeFighting(const Game &game) {
  int unclaimed = 0;
  for (int c = 0; c < kCountries; ++c)
    unclaimed += game.Countries[At(c)].Owner == kNobody ? 1 : 0;
  int startArmies = 0;
  for (int s = 0; s < kSeats; ++s)
    startArmies = std::max(startArmies, game.Players[s].StartArmiesLeft);
  // While countries are still unclaimed and the start armies come later, the table value for the
  // active seats stands in for what the seats hold.
  if (unclaimed > 0 && game.FortifyAtStart)
    startArmies = kStartArmiesBySeats[At(game.ActiveCount)];
  const int seats = std::max(1, game.ActiveCount);
  // Example: 10 unclaimed countries among 4 seats take 3 claim rounds, plus the largest start-army
  // count, plus one; max(1, ...) keeps the division off zero.
  return (unclaimed + seats - 1) / seats + startArmies + 1;
}

void FinishTurnAsHard(Context &ctx, int seat, TurnStage stage) {
  if (stage == TurnStage::Prepared) {
    ComputerTurn(ctx, seat, false);
    return;
  }
  if (stage == TurnStage::Placed) {
    EvaluateMap(ctx.game, seat);
    if (ctx.game.Players[seat].PType != PlayerType::Dummy) {
      // Attacks repeat until AttackStep reports none left; Dummy seats skip them.
      while (AttackStep(ctx, seat)) {
      }
    }
  }
  if (stage == TurnStage::Placed || stage == TurnStage::Attacked) {
    EvaluateMap(ctx.game, seat);
    FreeMoveStep(ctx, seat);
  }
}

} // namespace

double RatePosition(const Game &game, int seat) {
  if (TallyCountries(game, seat) == 0)
    return 0;
  if (TallyCountries(game, seat) == kCountries)
    return 1;
  double own = 0;
  double all = 0;
  for (int s = 0; s < kSeats; ++s) {
    if (!IsActive(game.Players[s].PType) || TallyCountries(game, s) == 0)
      continue;
    // Example: 20 armies and income 5 give 35, squared 1225; against one rival at 19 (361) the
    // share is about 0.77.
    const double strength = TallyArmies(game, s) + 3.0 * BoardIncome(game, s);
    all += strength * strength;
    if (s == seat)
      own = strength * strength;
  }
  return all > 0 ? own / all : 0;
}

double PlayOnAndRate(Context &ctx, int seat, TurnStage stage) {
  Game &game = ctx.game;
  FinishTurnAsHard(ctx, seat, stage);
  // The turn is handed back to the loop as a finished human turn would be.
  game.Loop.WaitingSeat = seat;
  game.CurrentPlayer = -1;
  const int rounds = game.Loop.RoundsPlayed + RoundsBeforeFighting(game) + kImaginedRounds;
  PlayRounds(ctx, {.maxRounds = rounds, .humansByComputer = true});
  return RatePosition(game, seat);
}

} // namespace kordanth
