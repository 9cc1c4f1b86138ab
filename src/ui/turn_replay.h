// Shows the steps of a turn that the engine has already played, one at a time
// with the computer speed's pause after each, from the event loop. Steps may
// still arrive while it plays; they are shown in their turn. It only tells
// what to show: the replay view paints it.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "model/turn_step.h"
#include "ui/computer_speed.h"
#include "ui/step_clock.h"

namespace kordanth {

class TurnReplay : public QObject {
  Q_OBJECT
public:
  explicit TurnReplay(StepClock &clock);

  // A test drives the replay with a clock of its own.
  void SetClock(StepClock &clock);
  void SetSpeed(ComputerSpeed speed);
  ComputerSpeed speed() const { return speed_; }
  // False at Instant: the turns are shown as they are played.
  bool Paced() const { return speed_ != ComputerSpeed::Instant; }

  void Add(const TurnStep &step);
  // Steps kept and not yet finished with, shown or waiting to be.
  bool HasSteps() const { return !steps_.empty(); }
  bool Playing() const { return playing_; }
  // Starts showing the steps kept, unless it already does.
  void Play();
  // Ends the replay at once, shown or not.
  void SkipToEnd();
  // While finished is sent: the last exchange of the steps just ended.
  const std::optional<TurnStep> &lastExchange() const { return lastExchange_; }

signals:
  void stepShown(const TurnStep &step);
  void finished();

private:
  void ShowNext();
  void Finish();

  StepClock *clock_;
  ComputerSpeed speed_ = kDefaultComputerSpeed;
  std::vector<TurnStep> steps_;
  std::size_t next_ = 0;
  bool playing_ = false;
  std::optional<TurnStep> lastExchange_;
};

} // namespace kordanth
