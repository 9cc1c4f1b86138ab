#include "expert/expert_planner.h"

#include "computer/computer_turn.h"
#include "play/round_loop.h"

namespace kordanth {

ExpertPlanner::ExpertPlanner(ExpertSettings settings) : settings_(settings) {}

bool ExpertPlanner::TradesLate(Context &ctx, int seat) { return ctx.game.Players[seat].TradeLate; }

void ExpertPlanner::PlayTurn(Context &ctx, int seat, bool show) { ComputerTurn(ctx, seat, show); }

void ExpertPlanner::ThinkAhead(const Game &game, const Generator &gen) {
  stopping_ = false;
  {
    const std::lock_guard lock(memoLock_);
    memo_.clear();
  }
  Game copy = game;
  Generator copyGen = gen;
  SilentFrontEnd silent;
  Context ctx{copy, silent, copyGen, this};
  PlayRounds(ctx, {.maxTurns = 1});
}

void ExpertPlanner::StopThinking() { stopping_ = true; }

} // namespace kordanth
