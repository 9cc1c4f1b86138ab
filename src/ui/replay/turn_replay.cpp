#include "ui/replay/turn_replay.h"

#include <algorithm>

namespace kordanth {

TurnReplay::TurnReplay(StepClock &clock) : clock_(&clock) {}

void TurnReplay::SetClock(StepClock &clock) {
  clock_->Cancel();
  clock_ = &clock;
}

void TurnReplay::SetSpeed(ComputerSpeed speed) {
  speed_ = speed;
  if (!Paced())
    SkipToEnd();
}

void TurnReplay::Add(const TurnStep &step) { entries_.push_back({step, {}}); }

void TurnReplay::AddBox(Box box) { entries_.push_back({std::nullopt, std::move(box)}); }

void TurnReplay::Play() {
  if (playing_ || entries_.empty())
    return;
  playing_ = true;
  ShowNext();
}

bool TurnReplay::StepAhead() const {
  return std::any_of(entries_.begin() + static_cast<std::ptrdiff_t>(next_), entries_.end(),
                     [](const Entry &entry) { return entry.step.has_value(); });
}

void TurnReplay::ShowNext() {
  // The boxes after the last step open once the board is the game's again.
  if (!StepAhead()) {
    Finish(true);
    return;
  }
  while (!entries_[next_].step) {
    // A copy: the box may be answered after entries have been added.
    const Box box = entries_[next_++].box;
    const int replay = ended_;
    box();
    if (ended_ != replay)
      return;
  }
  // A copy: whoever is told may add a step, and the list may move.
  const TurnStep step = *entries_[next_++].step;
  emit stepShown(step);
  clock_->CallAfter(StepMilliseconds(speed_), [this] { ShowNext(); });
}

void TurnReplay::SkipToEnd() {
  clock_->Cancel();
  if (HasSteps())
    Finish(true);
}

void TurnReplay::Drop() {
  clock_->Cancel();
  if (HasSteps())
    Finish(false);
}

void TurnReplay::Finish(bool openBoxes) {
  lastExchange_.reset();
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry &entry = entries_[i];
    if (entry.step && entry.step->Kind == StepKind::Exchange)
      lastExchange_ = entry.step;
    if (entry.box && i >= next_ && openBoxes)
      boxes.push_back(entry.box);
  }
  entries_.clear();
  next_ = 0;
  ++ended_;
  emit stepsEnded();
  lastExchange_.reset();
  // The board is the game's again; the boxes of its turn follow it.
  for (const Box &box : boxes)
    box();
  playing_ = false;
  emit finished();
}

} // namespace kordanth
