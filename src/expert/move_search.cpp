/*
 * Picks a move by successive halving: each round splits a per-round budget of imagined games over
 * the moves still racing, runs them on copies across threads, and keeps the better half by mean
 * rating until one is left.
 */
#include "expert/move_search.h"

#include <algorithm>
#include <thread>

#include "expert/table_view.h"

namespace kordanth {

namespace {

// Runs work(0) .. work(count - 1) on up to threads threads; each index is
// run once, and where it runs changes nothing of what it writes.
void RunIndexed(int count, int threads, const std::function<void(int)> &work) {
  // A count of 0 still gives one worker, whose loop does nothing.
  const int workers = std::clamp(threads, 1, std::max(1, count));
  if (workers == 1) {
    for (int i = 0; i < count; ++i)
      work(i);
    return;
  }
  std::atomic<int> next{0};
  auto take = [&] {
    // The atomic counter hands each index to exactly one thread, the calling one included.
    for (int i = next++; i < count; i = next++)
      work(i);
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(workers - 1));
  for (int t = 1; t < workers; ++t)
    pool.emplace_back(take);
  take();
  for (std::thread &thread : pool)
    thread.join();
}

// One imagined game: the move made on a copy with the hidden cards dealt
// from the game's own seed, then played on and rated.
double Imagine(const SearchRequest &request, const ConsideredMove &move, int game) {
  Game copy = request.game;
  // The seed depends only on the request key and the game number, so for a given game number every
  // move in the race meets the same cards and dice.
  Generator gen(static_cast<std::uint32_t>(MixKeys(request.key, static_cast<std::uint64_t>(game))));
  ImagineHiddenCards(copy, request.seat, gen);
  SilentFrontEnd silent;
  Context ctx{copy, silent, gen};
  const TurnStage stage = move(ctx);
  return PlayOnAndRate(ctx, request.seat, stage);
}

} // namespace

SearchResult BestMove(const SearchRequest &request, const std::vector<ConsideredMove> &moves) {
  const int count = static_cast<int>(moves.size());
  // An empty list also answers index 0.
  if (count <= 1)
    return {0, 0};
  std::vector<int> racing(static_cast<std::size_t>(count));
  for (int m = 0; m < count; ++m)
    racing[At(m)] = m;
  std::vector<double> total(static_cast<std::size_t>(count), 0.0);
  std::vector<int> played(static_cast<std::size_t>(count), 0);
  int rounds = 0;
  // rounds is the smallest r with 2^r >= count, at least 1 here, so the division never divides by
  // zero. Example: 5 moves give 3 rounds; a budget of 60 gives 20 games a round: 4 each for 5
  // moves, then 6 each for 3, then 10 each for 2.
  while ((1 << rounds) < count)
    ++rounds;
  const int perRound = std::max(1, request.settings.budget / rounds);
  int firstGame = 0;
  int imagined = 0;
  while (racing.size() > 1) {
    const int each = std::max(1, perRound / static_cast<int>(racing.size()));
    const int jobs = each * static_cast<int>(racing.size());
    std::vector<double> values(static_cast<std::size_t>(jobs), 0.0);
    RunIndexed(jobs, request.settings.threads, [&](int job) {
      if (request.stopping)
        return;
      const int move = racing[At(job / each)];
      values[At(job)] = Imagine(request, moves[At(move)], firstGame + job % each);
    });
    if (request.stopping)
      return {std::nullopt, 0};
    for (int job = 0; job < jobs; ++job) {
      const int move = racing[At(job / each)];
      total[At(move)] += values[At(job)];
      played[At(move)] += 1;
    }
    firstGame += each;
    imagined += jobs;
    auto mean = [&](int m) { return total[At(m)] / played[At(m)]; };
    // The moves are in index order before this stable sort, so on equal means the lower index
    // survives.
    std::ranges::stable_sort(racing, [&](int a, int b) { return mean(a) > mean(b); });
    racing.resize((racing.size() + 1) / 2);
    std::ranges::sort(racing);
  }
  return {racing.front(), imagined};
}

} // namespace kordanth
