#include "ui/replay/round_skip.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStatusBar>

#include "play/round_loop.h"
#include "ui/board/main_window.h"
#include "ui/replay/paced_front_end.h"
#include "ui/replay/turn_replay.h"

namespace kordanth {

RoundSkip::RoundSkip(MainWindow &window, const Game &game, TurnReplay &replay, PacedFrontEnd &ui)
    : game_(game), replay_(replay), ui_(ui),
      button_(new QPushButton(QCoreApplication::translate("RoundSkip", "Skip to Your Turn (Space)"),
                              &window)) {
  button_->setObjectName(QStringLiteral("SkipButton"));
  // Space after a click on it still reaches the window.
  button_->setFocusPolicy(Qt::NoFocus);
  window.statusBar()->addPermanentWidget(button_);
  button_->hide();
  connect(button_, &QPushButton::clicked, this, [this] { Start(); });
}

bool RoundSkip::ComputersPlay() const { return game_.Loop.Running && !HumanTurnRunning(game_); }

bool RoundSkip::Start() {
  if (!ComputersPlay())
    return false;
  SetSkipping(true);
  // Ending the replay lets the round driver play on.
  replay_.Drop();
  return true;
}

void RoundSkip::Refresh() {
  if (skipping_ && !ComputersPlay())
    SetSkipping(false);
  button_->setVisible(ComputersPlay() && !skipping_);
}

void RoundSkip::SetSkipping(bool skipping) {
  skipping_ = skipping;
  ui_.LeaveOutComputerBoxes(skipping);
}

} // namespace kordanth
