// The network games the window tests host: seat 0 played from another
// machine against a Dummy, joined with one fixed code on the loopback.
#pragma once

#include "ui/network/network_hosting.h"

namespace kordanth::testing {

inline constexpr const char *kHostCode = "7KQ2-MX4D-0PRT-V9HC";

// Any free port; keepBoard goes on with the board's game instead of a new one.
inline HostChoice RemoteSeatZero(bool keepBoard) {
  HostChoice choice;
  choice.types = {PlayerType::Human, PlayerType::Dummy, PlayerType::None, PlayerType::None,
                  PlayerType::None,  PlayerType::None,  PlayerType::None};
  choice.remote[0] = true;
  choice.port = 0;
  choice.code = kHostCode;
  choice.keepBoard = keepBoard;
  return choice;
}

} // namespace kordanth::testing
