#include "ui/round_driver.h"

#include "play/round_loop.h"

namespace kordanth {

RoundDriver::RoundDriver(Context &ctx) : ctx_(ctx) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &RoundDriver::PlayOneTurn);
}

void RoundDriver::PlayOn() {
  if (holds_ == 0 && !playing_ && !stopped_)
    timer_.start();
}

void RoundDriver::Stop() {
  stopped_ = true;
  timer_.stop();
}

RoundDriver::Hold::Hold(RoundDriver &driver) : driver_(driver) { ++driver_.holds_; }

RoundDriver::Hold::~Hold() {
  if (--driver_.holds_ == 0)
    driver_.PlayOn();
}

void RoundDriver::PlayOneTurn() {
  const Game &game = ctx_.game;
  if (holds_ > 0 || playing_ || stopped_ || !game.Loop.Running || HumanTurnRunning(game))
    return;
  playing_ = true;
  LoopStatus status = LoopStatus::GameOver;
  if (NoSeatCanAttack(game)) {
    EndStalledGame(ctx_);
  } else {
    status = PlayRounds(ctx_, {.maxTurns = 1});
  }
  playing_ = false;
  if (status == LoopStatus::LimitReached)
    PlayOn();
  emit turnPlayed();
}

} // namespace kordanth
