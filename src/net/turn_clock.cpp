/*
 * Follow runs as the host's clock reading. It starts a single-shot timer when a remote seat's
 * human turn begins to wait and drops it once that turn changes. Round, position and turns played
 * tell two turns of one seat apart. RunOut ends an expired turn and counts the seat's missed
 * turns.
 */
#include "net/turn_clock.h"

#include "net/game_host.h"
#include "play/round_loop.h"
#include "play/turn_on_time.h"

namespace kordanth {

TurnClocks::TurnClocks(Context &ctx, GameHost &host, std::chrono::milliseconds limit,
                       QObject *parent)
    : QObject(parent), ctx_(ctx), host_(host), limit_(limit) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TurnClocks::RunOut);
  // The destructor clears this reading, so the host never calls back into a destroyed clock.
  host_.SetClockReading([this] { return Follow(); });
}

TurnClocks::~TurnClocks() { host_.SetClockReading({}); }

std::optional<TurnClocks::Turn> TurnClocks::RemoteTurnWaiting() const {
  const Game &game = ctx_.game;
  if (!HumanTurnRunning(game) || !host_.Remote(game.Loop.WaitingSeat))
    return std::nullopt;
  return Turn{game.Loop.WaitingSeat, game.Round, game.Loop.Position, game.Loop.TurnsPlayed};
}

std::optional<TurnClock> TurnClocks::Follow() {
  const std::optional<Turn> waiting = RemoteTurnWaiting();
  // Reached only when the player ended the turn, since RunOut clears the clock first; this is why
  // the seat's missed count resets.
  if (running_ && waiting != running_->turn) {
    // Its player ended it, or it is no longer theirs to end.
    missed_[static_cast<std::size_t>(running_->turn.seat)] = 0;
    running_.reset();
    timer_.stop();
  }
  if (waiting && !running_) {
    running_ = Running{*waiting, std::chrono::steady_clock::now() + limit_};
    timer_.start(limit_);
  }
  if (!running_)
    return std::nullopt;
  // ceil rounds 2.1 seconds left up to 3; the floor of 1 keeps 0 meaning "no clock" until the
  // timer fires.
  const auto left = std::chrono::ceil<std::chrono::seconds>(running_->deadline -
                                                            std::chrono::steady_clock::now());
  // Until it has run out, the clock shows at least its last second.
  return TurnClock{running_->turn.seat, std::max(1, static_cast<int>(left.count()))};
}

void TurnClocks::RunOut() {
  // The timer can fire after the turn changed; Follow then settles the clock instead.
  if (!running_ || RemoteTurnWaiting() != running_->turn) {
    Follow();
    return;
  }
  const int seat = running_->turn.seat;
  // Cleared before the turn ends, so Follow does not count this expiry as a turn the player ended.
  running_.reset();
  host_.DropHeldClick(seat);
  EndTurnOnTime(ctx_);
  int &missed = missed_[static_cast<std::size_t>(seat)];
  ++missed;
  // On the third miss in a row the count returns to 0 and the seat goes to the computer.
  const bool toComputer = missed >= kMissedTurnsToComputer;
  if (toComputer)
    missed = 0;
  emit turnEndedOnTime(seat, toComputer);
}

} // namespace kordanth
