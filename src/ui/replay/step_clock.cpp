#include "ui/replay/step_clock.h"

namespace kordanth {

TimerStepClock::TimerStepClock() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // The tick may ask for the next one.
    const std::function<void()> tick = std::move(tick_);
    if (tick)
      tick();
  });
}

void TimerStepClock::CallAfter(int milliseconds, std::function<void()> tick) {
  tick_ = std::move(tick);
  timer_.start(milliseconds);
}

void TimerStepClock::Cancel() {
  timer_.stop();
  tick_ = nullptr;
}

} // namespace kordanth
