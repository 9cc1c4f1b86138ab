// Whole computer-only games, from the deal to the winner.
#include <benchmark/benchmark.h>

#include "bench_table.h"
#include "play/new_game.h"
#include "play/round_loop.h"

namespace {

using namespace kordanth;

constexpr auto kHard = PlayerType::Hard;
constexpr auto kMedium = PlayerType::Medium;
constexpr auto kNone = PlayerType::None;

// Each iteration plays one whole game on the same table, so the map is loaded only once, and the
// generator carries its state from game to game because it is never reseeded here.
void PlayGames(benchmark::State &state, const std::array<PlayerType, kSeats> &seats) {
  BenchTable table(20240601);
  // Ready has already marked the benchmark as skipped, so returning ends it.
  if (!table.Ready(state))
    return;
  Game *game = table.game.get();
  std::int64_t turns = 0;
  for (auto _ : state) {
    // Seat types are written before every StartGame call, whatever the previous game left in them.
    for (int seat = 0; seat < kSeats; ++seat) {
      game->Players[seat].PType = seats[static_cast<std::size_t>(seat)];
    }
    StartGame(table.ctx, false);
    benchmark::DoNotOptimize(PlayRounds(table.ctx, {.maxRounds = 1000}));
    // Turns are summed over the games, and the rate counters divide the totals by the measured
    // time: 50 games with 3000 turns in 2 s give 25 games/s and 1500 turns/s.
    turns += game->Loop.TurnsPlayed;
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["turns/s"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}

void SixSeats(benchmark::State &state) {
  // Three Hard and three Medium seats, with the last seat empty.
  PlayGames(state, {kHard, kHard, kMedium, kMedium, kHard, kMedium, kNone});
}
void ThreeSeats(benchmark::State &state) {
  // Three active seats and four empty ones.
  PlayGames(state, {kHard, kMedium, kHard, kNone, kNone, kNone, kNone});
}

BENCHMARK(SixSeats)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeSeats)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
