// The turn clocks of a hosted game: when the turn of a seat played from
// another machine begins to wait, its clock starts with the host's limit.
// Every connection hears it (`clock N SECONDS`) after every state the host
// sends in that turn. When it runs out, a question still held for the player
// is declined and the turn ends as End Turn would (play/turn_on_time.h);
// the owner of the host then plays on as after ActionApplied. A seat whose
// turns run out three times in a row, with no turn ended by its player in
// between, goes to a computer player: the owner hands it over as its
// "Computer Takes Over" does.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <optional>

#include "model/front_end.h"
#include "net/net_message.h"

namespace kordanth {

class GameHost;

// Turns run out in a row before the computer takes the seat.
inline constexpr int kMissedTurnsToComputer = 3;

class TurnClocks : public QObject {
  Q_OBJECT

public:
  // limit: the time of each remote turn, up to kLongestTurnClockSeconds.
  // The host sends the clock from now on.
  TurnClocks(Context &ctx, GameHost &host, std::chrono::milliseconds limit,
             QObject *parent = nullptr);
  ~TurnClocks() override;

  // Looks at the game: a remote turn that has begun to wait gets its clock,
  // one that has ended loses it. The clock running now, if any.
  std::optional<TurnClock> Follow();
  // Turns of seat that ran out since its player last ended one.
  int Missed(int seat) const { return missed_[static_cast<std::size_t>(seat)]; }

signals:
  // The turn of seat has been ended on time. toComputer: it was the last
  // one its player may miss, and the seat is to go to a computer player.
  void turnEndedOnTime(int seat, bool toComputer);

private:
  // One turn of the round loop, told apart from the turns before it.
  struct Turn {
    int seat = -1;
    int round = 0;
    int position = 0;
    int played = 0;
    bool operator==(const Turn &) const = default;
  };
  struct Running {
    Turn turn;
    std::chrono::steady_clock::time_point deadline;
  };

  // The remote turn that waits now, if any.
  std::optional<Turn> RemoteTurnWaiting() const;
  void RunOut();

  Context &ctx_;
  GameHost &host_;
  std::chrono::milliseconds limit_;
  QTimer timer_;
  std::optional<Running> running_;
  std::array<int, kSeats> missed_{};
};

} // namespace kordanth
