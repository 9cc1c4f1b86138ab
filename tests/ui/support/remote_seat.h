// The network games the window tests host: seat 0 played from another
// machine against a Dummy, joined with one fixed secret on the loopback.
#pragma once

#include <string>

#include "net/host_identity.h"
#include "net/join_code.h"
#include "ui/network/network_hosting.h"

namespace kordanth::testing {

inline constexpr const char *kHostCode = "7KQ2-MX4D-0PRT-V9HC";

// The key and certificate of the hosts the tests start without a window,
// made once.
inline const HostIdentity &TestHostIdentity() {
  static const HostIdentity identity = *HostIdentity::Make();
  return identity;
}

// The whole code of a host with identity and the secret kHostCode.
inline std::string WholeHostCode(const HostIdentity &identity) {
  return WholeJoinCode(kHostCode, identity.Fingerprint().toStdString());
}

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
