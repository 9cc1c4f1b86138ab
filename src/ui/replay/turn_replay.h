// Shows the steps of a turn that the engine has already played, one at a time
// with the computer speed's pause after each, from the event loop. Steps may
// still arrive while it plays; they are shown in their turn. A box told while
// steps wait opens when the replay comes to it, so that it never gives away
// what the board has not shown yet. It only tells what to show: the replay
// view paints it.
#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

#include "model/turn_step.h"
#include "ui/menus/computer_speed.h"
#include "ui/replay/step_clock.h"

namespace kordanth {

class TurnReplay : public QObject {
  Q_OBJECT
public:
  // Opens a box and returns once it has been answered.
  using Box = std::function<void()>;

  explicit TurnReplay(StepClock &clock);

  // A test drives the replay with a clock of its own.
  void SetClock(StepClock &clock);
  void SetSpeed(ComputerSpeed speed);
  ComputerSpeed speed() const { return speed_; }
  // False at Instant: the turns are shown as they are played.
  bool Paced() const { return speed_ != ComputerSpeed::Instant; }

  void Add(const TurnStep &step);
  // Opens box after the steps kept so far.
  void AddBox(Box box);
  // Steps kept and not yet finished with, shown or waiting to be.
  bool HasSteps() const { return !entries_.empty(); }
  bool Playing() const { return playing_; }
  // Starts showing the steps kept, unless it already does.
  void Play();
  // Ends the replay at once, shown or not; the boxes still waiting open.
  void SkipToEnd();
  // Ends the replay at once and leaves out the boxes still waiting.
  void Drop();
  // While stepsEnded is sent: the last exchange of the steps just ended.
  const std::optional<TurnStep> &lastExchange() const { return lastExchange_; }

signals:
  void stepShown(const TurnStep &step);
  // Every step has been shown or skipped; the boxes after the last may follow.
  void stepsEnded();
  // Nothing is left to show or open.
  void finished();

private:
  // A step to show, or a box to open.
  struct Entry {
    std::optional<TurnStep> step;
    Box box;
  };

  bool StepAhead() const;
  void ShowNext();
  void Finish(bool openBoxes);

  StepClock *clock_;
  ComputerSpeed speed_ = kDefaultComputerSpeed;
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
  bool playing_ = false;
  // Counts the replays ended, so that a box answered after its replay was
  // ended does not go on with it.
  int ended_ = 0;
  std::optional<TurnStep> lastExchange_;
};

} // namespace kordanth
