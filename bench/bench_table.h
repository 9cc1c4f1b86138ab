// A game after the program's start-up with the shipped map, a silent front
// end and a seeded generator, for the benchmarks to play on.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/front_end.h"
#include "play/startup.h"

namespace kordanth {

struct BenchTable {
  explicit BenchTable(std::uint32_t seed) : gen(seed) {
    NoStoredSettings settings;
    error = StartUpWithoutWindow(*game, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings);
  }

  // False, with the benchmark skipped, when the start-up failed.
  bool Ready(benchmark::State &state) const {
    if (error)
      state.SkipWithError(error->c_str());
    return !error;
  }

  Generator gen;
  std::unique_ptr<Game> game = std::make_unique<Game>();
  SilentFrontEnd ui;
  Context ctx{*game, ui, gen};
  std::optional<std::string> error;
};

} // namespace kordanth
