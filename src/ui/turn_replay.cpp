/*
 * Steps are queued with Add. Play shows them one by one: each ShowNext emits stepShown and
 * schedules the next through the clock after the speed's pause. When the list runs out, Finish
 * clears it and emits finished.
 */
#include "ui/turn_replay.h"

namespace kordanth {

TurnReplay::TurnReplay(StepClock &clock) : clock_(&clock) {}

void TurnReplay::SetClock(StepClock &clock) {
  // Cancelling the old clock first keeps its pending call from running ShowNext after the switch.
  clock_->Cancel();
  clock_ = &clock;
}

void TurnReplay::SetSpeed(ComputerSpeed speed) {
  speed_ = speed;
  // Switching to Instant ends any replay in progress at once.
  if (!Paced())
    SkipToEnd();
}

void TurnReplay::Add(const TurnStep &step) { steps_.push_back(step); }

void TurnReplay::Play() {
  if (playing_ || steps_.empty())
    return;
  playing_ = true;
  ShowNext();
}

void TurnReplay::ShowNext() {
  if (next_ >= steps_.size()) {
    Finish();
    return;
  }
  // A copy: whoever is told may add a step, and the list may move.
  const TurnStep step = steps_[next_++];
  emit stepShown(step);
  clock_->CallAfter(StepMilliseconds(speed_), [this] { ShowNext(); });
}

void TurnReplay::SkipToEnd() {
  clock_->Cancel();
  if (HasSteps())
    Finish();
}

void TurnReplay::Finish() {
  lastExchange_.reset();
  for (const TurnStep &step : steps_) {
    if (step.Kind == StepKind::Exchange)
      lastExchange_ = step;
  }
  steps_.clear();
  next_ = 0;
  playing_ = false;
  emit finished();
  lastExchange_.reset();
}

} // namespace kordanth
