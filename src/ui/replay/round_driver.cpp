#include "ui/replay/round_driver.h"

#include "play/round_loop.h"

namespace kordanth {

RoundDriver::RoundDriver(Context &ctx, AheadThinker thinker)
    : ctx_(ctx), thinking_(std::move(thinker)) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &RoundDriver::PlayOneTurn);
  connect(&thinking_, &ExpertThinking::thought, this, [this] {
    thoughtAhead_ = true;
    PlayOn();
  });
}

void RoundDriver::PlayOn() {
  if (holds_ == 0 && !playing_ && !stopped_)
    timer_.start();
}

void RoundDriver::Stop() {
  stopped_ = true;
  timer_.stop();
  AbandonThinking();
}

void RoundDriver::AbandonThinking() {
  thinking_.Abandon();
  thoughtAhead_ = false;
}

// Every pass of a game with an Expert seat is thought ahead, whoever plays
// next: a pass of another seat thinks as fast as it plays, and the loop's own
// rules, run by the planner on its copies, say which seat that is.
bool RoundDriver::HasPlannedSeat() const {
  if (ctx_.planner == nullptr)
    return false;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (ctx_.game.Players[seat].PType == PlayerType::Expert)
      return true;
  }
  return false;
}

RoundDriver::Hold::Hold(RoundDriver &driver) : driver_(driver) { ++driver_.holds_; }

RoundDriver::Hold::~Hold() {
  if (--driver_.holds_ == 0)
    driver_.PlayOn();
}

void RoundDriver::PlayOneTurn() {
  const Game &game = ctx_.game;
  if (holds_ > 0 || playing_ || stopped_ || thinking_.Running() || !game.Loop.Running ||
      HumanTurnRunning(game))
    return;
  const bool stalled = NoSeatCanAttack(game);
  if (!stalled && !thoughtAhead_ && HasPlannedSeat()) {
    thinking_.Start(game, ctx_.gen);
    return;
  }
  thoughtAhead_ = false;
  playing_ = true;
  LoopStatus status = LoopStatus::GameOver;
  if (stalled) {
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
