// The Expert level: a computer seat that decides by playing the game on in its
// head, many times, from each move it considers (docs/expert.md).
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "expert/expert_settings.h"
#include "expert/expert_turn.h"
#include "model/front_end.h"

namespace kordanth {

class ExpertPlanner final : public TurnPlanner {
public:
  explicit ExpertPlanner(ExpertSettings settings = {});

  bool TradesLate(Context &ctx, int seat) override;
  void PlayTurn(Context &ctx, int seat, bool show) override;

  // Plays the loop's next turn on copies of game and gen and keeps every
  // decision it makes, so that the real turn, played next from the same game
  // and generator, finds them made and takes no time. Blocking: the window
  // runs it on a worker thread, and uses the planner for nothing else until
  // it returns, except to stop it.
  void ThinkAhead(const Game &game, const Generator &gen);
  // Makes the ThinkAhead running on another thread, or the next one to
  // begin, return soon, keeping nothing of the turn it was thinking about.
  // Safe from any thread; call it only once such a ThinkAhead has been
  // started.
  void StopThinking();

  // Once no ThinkAhead runs (its thread joined): forgets a stop that came
  // after the last one had returned.
  void ForgetStop() { stopping_ = false; }

  const ExpertSettings &Settings() const { return settings_; }
  // Imagined games played so far, for the benchmarks.
  std::int64_t ImaginedGames() const { return imaginedGames_; }

private:
  Decider MakeDecider();
  int Decide(const Game &game, int seat, Question question,
             const std::vector<ConsideredMove> &moves);

  ExpertSettings settings_;
  bool thinkingAhead_ = false;
  std::atomic<bool> stopping_{false};
  std::atomic<std::int64_t> imaginedGames_{0};
  std::mutex memoLock_;
  // Decisions already made, by the position and the question they answer.
  std::unordered_map<std::uint64_t, int> memo_;
};

} // namespace kordanth
