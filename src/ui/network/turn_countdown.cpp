/*
 * Counts a turn clock down on a label. Run fixes a steady-clock deadline and starts a
 * quarter-second timer whose ticks repaint the text through Show. Show stops the timer once zero
 * shows, and Halt stops and hides it.
 */
#include "ui/network/turn_countdown.h"

#include <QCoreApplication>

#include <algorithm>

namespace kordanth {

namespace {

constexpr std::chrono::milliseconds kTick{250};

} // namespace

QString ClockText(int seconds) {
  // Seconds are padded to two digits, so 125 gives "2:05".
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TurnCountdown::TurnCountdown(QWidget *parent) : QLabel(parent) {
  setObjectName(QStringLiteral("TurnCountdown"));
  // Often enough that each second shows when it comes.
  tick_.setInterval(kTick);
  connect(&tick_, &QTimer::timeout, this, &TurnCountdown::Show);
  hide();
}

void TurnCountdown::Run(int seconds, int seat) {
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  seat_ = seat;
  counting_ = true;
  tick_.start();
  Show();
  show();
}

void TurnCountdown::Halt() {
  counting_ = false;
  tick_.stop();
  hide();
}

int TurnCountdown::SecondsLeft() const {
  if (!Running())
    return 0;
  // Rounded up, so 0.3 s left still shows as 1, and zero shows only once the deadline has passed.
  const auto left =
      std::chrono::ceil<std::chrono::seconds>(deadline_ - std::chrono::steady_clock::now());
  return std::max(0, static_cast<int>(left.count()));
}

void TurnCountdown::Show() {
  const QString left = ClockText(SecondsLeft());
  setText(seat_ < 0 ? QCoreApplication::translate("TurnCountdown", "%1 left").arg(left)
                    : QCoreApplication::translate("TurnCountdown", "Player %1: %2 left")
                          .arg(seat_ + 1)
                          .arg(left));
  // At zero the host ends the turn; its next state halts the count.
  if (SecondsLeft() == 0)
    tick_.stop();
}

} // namespace kordanth
