// Chooses among the moves a seat considers by imagined games: successive
// halving over the moves, each round giving every move still in the race
// the same imagined games (the same hidden cards and the same dice seeds, so
// that the moves are compared on equal luck), then dropping the worse half.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "expert/expert_settings.h"
#include "expert/imagined_game.h"

namespace kordanth {

// A move the seat considers: made on an imagined copy of the game; returns
// where it leaves the turn.
using ConsideredMove = std::function<TurnStage(Context &ctx)>;

struct SearchRequest {
  const Game &game; // as the seat sees it; the hidden cards are dealt afresh
  int seat;
  std::uint64_t key; // seeds the imagined games: the same key, the same thoughts
  const ExpertSettings &settings;
  const std::atomic<bool> &stopping;
};

struct SearchResult {
  // The index of the best move (the first among equals); nothing when the
  // search was stopped before it ended.
  std::optional<int> best;
  int imaginedGames = 0;
};

// One move needs no search.
SearchResult BestMove(const SearchRequest &request, const std::vector<ConsideredMove> &moves);

} // namespace kordanth
