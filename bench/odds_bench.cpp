// The exact odds of a fight till death, from small fights to the largest the
// simulator takes.
#include <benchmark/benchmark.h>

#include "rules/battle_odds.h"

namespace {

using namespace kordanth;

void FightTillDeath(benchmark::State &state) {
  const auto armies = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FightTillDeathOdds(armies, armies, AttackStyle::Agressive, DefenceStyle::Risky));
  }
  state.counters["positions/s"] = benchmark::Counter(static_cast<double>(armies) * armies *
                                                         static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

BENCHMARK(FightTillDeath)->Arg(40)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
