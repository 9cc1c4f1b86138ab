// The host's front end: everything goes to the front end of the host's own
// program, except the questions the rules put while a remote seat's turn
// waits, which that seat's player answers, and a remote seat's hand, which
// only its player sees. The remote seats may change as players come and go;
// with none it is the local front end alone.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "model/forwarding_front_end.h"

namespace kordanth {

class HostFrontEnd : public ForwardingFrontEnd {
public:
  // The answer seat's player gave to the question; nothing when the host's
  // own front end is to answer it.
  using PlayersAnswer = std::function<std::optional<Answer>(int seat)>;

  HostFrontEnd(const Game &game, FrontEnd &local, std::array<bool, kSeats> remote,
               PlayersAnswer answer)
      : ForwardingFrontEnd(local), game_(game), remote_(remote), answer_(std::move(answer)) {}

  // Which seats are played from another machine from now on.
  void SetRemote(const std::array<bool, kSeats> &remote) { remote_ = remote; }
  bool Remote(int seat) const { return remote_[static_cast<std::size_t>(seat)]; }

  // A remote seat's hand shows as a computer seat's does: the trade-ins only.
  void UpdateCardsLabel(int seat) override;
  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override;
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override;

private:
  // A remote seat's turn waits: its boxes go to its player.
  bool RemoteSeatWaits() const;

  const Game &game_;
  std::array<bool, kSeats> remote_;
  PlayersAnswer answer_;
};

} // namespace kordanth
