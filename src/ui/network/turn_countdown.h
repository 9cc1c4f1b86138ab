// A turn clock of a network game counted down in the status line, once a
// second, from the seconds the host last told: "1:59 left" for the window's
// own turn, "Player 2: 1:59 left" for a remote player's turn on the host.
// Hidden while no clock runs.
#pragma once

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace kordanth {

class TurnCountdown : public QLabel {
  Q_OBJECT
public:
  explicit TurnCountdown(QWidget *parent);

  // seconds are left in the turn of seat (from 0), or with -1 in the
  // window's own turn.
  void Run(int seconds, int seat = -1);
  void Halt();
  // Shown, counting down or at zero.
  bool Running() const { return counting_; }
  // The count shows its last second or zero: the host, whose seconds came
  // rounded up, may already have ended the turn.
  bool InLastSecond() const { return counting_ && SecondsLeft() <= 1; }
  // Whole seconds left, rounded up; 0 once the time is up or none runs.
  int SecondsLeft() const;

private:
  void Show();

  QTimer tick_;
  std::chrono::steady_clock::time_point deadline_;
  int seat_ = -1;
  bool counting_ = false;
};

// Seconds as minutes and seconds: "2:00", "0:07".
QString ClockText(int seconds);

} // namespace kordanth
