// The clock that paces a replay: it calls back once after a delay. The window
// uses a Qt timer; tests use one they advance by hand.
#pragma once

#include <QTimer>

#include <functional>

namespace kordanth {

class StepClock {
public:
  virtual ~StepClock() = default;
  // Calls tick once, milliseconds from now; a call already due is forgotten.
  virtual void CallAfter(int milliseconds, std::function<void()> tick) = 0;
  virtual void Cancel() = 0;
};

// A single-shot Qt timer: the event loop stays free between steps.
class TimerStepClock : public StepClock {
public:
  TimerStepClock();
  void CallAfter(int milliseconds, std::function<void()> tick) override;
  void Cancel() override;

private:
  QTimer timer_;
  std::function<void()> tick_;
};

} // namespace kordanth
