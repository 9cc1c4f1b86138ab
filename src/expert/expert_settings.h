// How hard the Expert thinks: a number of imagined games, never a time, so
// that the same seed gives the same game on any machine.
#pragma once

#include <algorithm>
#include <thread>

namespace kordanth {

// Imagined games for one decision of the default Expert.
inline constexpr int kDefaultExpertBudget = 384;
// The budget bounds, which --expert-budget checks.
inline constexpr int kLeastExpertBudget = 1;
inline constexpr int kMostExpertBudget = 100000;

struct ExpertSettings {
  int budget = kDefaultExpertBudget;
  // Threads that play the imagined games; the decisions never depend on it.
  int threads = 1;
};

// Every core of the machine, at least one: the threads of an Expert that
// plays one game at a time.
inline int EveryCore() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace kordanth
