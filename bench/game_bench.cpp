// Whole computer-only games, from the deal to the winner.
#include <benchmark/benchmark.h>

#include <memory>

#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"

namespace {

using namespace kordanth;

constexpr auto kHard = PlayerType::Hard;
constexpr auto kMedium = PlayerType::Medium;
constexpr auto kNone = PlayerType::None;

void PlayGames(benchmark::State &state, const std::array<PlayerType, kSeats> &seats) {
  Generator gen(20240601);
  auto game = std::make_unique<Game>();
  SilentFrontEnd ui;
  Context ctx{*game, ui, gen};
  NoStoredSettings settings;
  if (auto error =
          StartUpWithoutWindow(*game, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings)) {
    state.SkipWithError(error->c_str());
    return;
  }
  std::int64_t turns = 0;
  for (auto _ : state) {
    for (int seat = 0; seat < kSeats; ++seat) {
      game->Players[seat].PType = seats[static_cast<std::size_t>(seat)];
    }
    StartGame(ctx, false);
    benchmark::DoNotOptimize(PlayRounds(ctx, {.maxRounds = 1000}));
    turns += game->Loop.TurnsPlayed;
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["turns/s"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}

void SixSeats(benchmark::State &state) {
  PlayGames(state, {kHard, kHard, kMedium, kMedium, kHard, kMedium, kNone});
}
void ThreeSeats(benchmark::State &state) {
  PlayGames(state, {kHard, kMedium, kHard, kNone, kNone, kNone, kNone});
}

BENCHMARK(SixSeats)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeSeats)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
