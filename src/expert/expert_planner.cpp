/*
 * Answers each question of an Expert turn, which the turn code asks through the lambda MakeDecider
 * returns. Questions with several moves go to BestMove's search of imagined games. ThinkAhead
 * plays the coming turn silently on copies with thinkingAhead_ set, so each answer is kept in
 * memo_ under the position key mixed with the question, and the real turn, played from the same
 * game and generator, reads them back.
 */
#include "expert/expert_planner.h"

#include "expert/expert_turn.h"
#include "expert/table_view.h"
#include "play/round_loop.h"

namespace kordanth {

ExpertPlanner::ExpertPlanner(ExpertSettings settings) : settings_(settings) {}

bool ExpertPlanner::TradesLate(Context &ctx, int seat) {
  return ExpertTradesLate(ctx, seat, MakeDecider());
}

void ExpertPlanner::PlayTurn(Context &ctx, int seat, bool show) {
  PlayExpertTurn(ctx, seat, show, MakeDecider());
}

Decider ExpertPlanner::MakeDecider() {
  return [this](const Game &game, int seat, Question question,
                const std::vector<ConsideredMove> &moves) {
    return Decide(game, seat, question, moves);
  };
}

int ExpertPlanner::Decide(const Game &game, int seat, Question question,
                          const std::vector<ConsideredMove> &moves) {
  if (moves.size() <= 1)
    return 0;
  const std::uint64_t key =
      MixKeys(SeenPositionKey(game, seat), static_cast<std::uint64_t>(question));
  {
    const std::lock_guard lock(memoLock_);
    if (const auto known = memo_.find(key); known != memo_.end())
      return known->second;
  }
  const SearchResult result = BestMove({game, seat, key, settings_, stopping_}, moves);
  imaginedGames_ += result.imaginedGames;
  // A stopped search decides nothing: the Hard player's move stands in, and
  // nothing is kept.
  if (!result.best)
    return 0;
  // Only the rehearsal writes memo_; a real turn only reads it.
  if (thinkingAhead_) {
    const std::lock_guard lock(memoLock_);
    memo_[key] = *result.best;
  }
  return *result.best;
}

void ExpertPlanner::ThinkAhead(const Game &game, const Generator &gen) {
  {
    const std::lock_guard lock(memoLock_);
    // Answers kept for an earlier turn are dropped before rehearsing.
    memo_.clear();
  }
  Game copy = game;
  Generator copyGen = gen;
  SilentFrontEnd silent;
  Context ctx{copy, silent, copyGen, this};
  thinkingAhead_ = true;
  PlayRounds(ctx, {.maxTurns = 1});
  thinkingAhead_ = false;
  // A stop that ended this rehearsal must not cut short the real turn's searches.
  stopping_ = false;
}

void ExpertPlanner::StopThinking() { stopping_ = true; }

} // namespace kordanth
