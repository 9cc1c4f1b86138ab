// The Expert's turns: how long one takes at the default budget, on one core
// and on all of them, and how many imagined games it plays a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench_table.h"
#include "expert/expert_planner.h"
#include "play/new_game.h"
#include "play/round_loop.h"

namespace {

using namespace kordanth;

// Records the game before each of the Expert's turns of the main phase, and
// plays them as a planner of the given budget would.
class TurnRecorder final : public TurnPlanner {
public:
  explicit TurnRecorder(std::vector<Game> &turns) : turns_(turns), planner_({8, 1}) {}
  bool TradesLate(Context &ctx, int seat) override { return planner_.TradesLate(ctx, seat); }
  void PlayTurn(Context &ctx, int seat, bool show) override {
    if (ctx.game.Phase == GamePhase::Main && ctx.game.Players[seat].StartArmiesLeft == 0)
      turns_.push_back(ctx.game);
    planner_.PlayTurn(ctx, seat, show);
  }

private:
  std::vector<Game> &turns_;
  ExpertPlanner planner_;
};

// The positions of the Expert's turns in a few six-seat games against Hard.
const std::vector<Game> &ExpertTurns() {
  static const std::vector<Game> turns = [] {
    std::vector<Game> found;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      BenchTable table(seed);
      if (table.error)
        break;
      TurnRecorder recorder(found);
      table.ctx.planner = &recorder;
      for (int seat = 0; seat < kSeats; ++seat) {
        const bool expert = seat == static_cast<int>(seed % 6);
        table.game->Players[seat].PType = seat == 6 ? PlayerType::None
                                          : expert  ? PlayerType::Expert
                                                    : PlayerType::Hard;
      }
      StartGame(table.ctx, false);
      PlayRounds(table.ctx, {.maxRounds = 200});
    }
    return found;
  }();
  return turns;
}

int SeatToPlay(const Game &game) { return game.TurnOrder[At(game.Loop.Position)]; }

void ExpertTurn(benchmark::State &state, int threads) {
  const std::vector<Game> &turns = ExpertTurns();
  if (turns.empty()) {
    state.SkipWithError("no Expert turn was recorded");
    return;
  }
  ExpertPlanner planner({kDefaultExpertBudget, threads});
  std::vector<double> millis;
  std::size_t next = 0;
  for (auto _ : state) {
    Game game = turns[next++ % turns.size()];
    SilentFrontEnd silent;
    Generator gen(static_cast<std::uint32_t>(next));
    Context ctx{game, silent, gen, &planner};
    const auto start = std::chrono::steady_clock::now();
    planner.PlayTurn(ctx, SeatToPlay(game), false);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    millis.push_back(took.count() * 1000);
  }
  std::ranges::sort(millis);
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["p90_ms"] = millis[millis.size() * 9 / 10];
  state.counters["threads"] = threads;
  double total = 0;
  for (double ms : millis)
    total += ms;
  state.counters["imagined/s/core"] =
      static_cast<double>(planner.ImaginedGames()) / (total / 1000) / threads;
}

void OneCore(benchmark::State &state) { ExpertTurn(state, 1); }
void AllCores(benchmark::State &state) {
  ExpertTurn(state, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

BENCHMARK(OneCore)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(AllCores)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
