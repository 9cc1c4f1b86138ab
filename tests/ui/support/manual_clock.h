// A replay clock a test moves by hand: nothing is due until it says so.
#pragma once

#include <functional>
#include <vector>

#include "ui/replay/step_clock.h"

namespace kordanth::testing {

class ManualClock : public StepClock {
public:
  // Every delay asked for, in order.
  std::vector<int> delays;

  void CallAfter(int milliseconds, std::function<void()> tick) override {
    delays.push_back(milliseconds);
    tick_ = std::move(tick);
  }
  void Cancel() override { tick_ = nullptr; }
  bool Due() const { return static_cast<bool>(tick_); }
  // The pause is over.
  void Advance() {
    const std::function<void()> tick = std::move(tick_);
    tick_ = nullptr;
    if (tick)
      tick();
  }

private:
  std::function<void()> tick_;
};

} // namespace kordanth::testing
