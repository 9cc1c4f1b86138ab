// A WebSocket client on the loopback that sends any bytes at all and keeps
// every message it gets, for tests of what the host does with them. It
// speaks TLS to hosts of the tests' identity, and trusts that certificate
// alone. Every wait runs Qt's event loop for a bounded time.
#pragma once

#include <QWebSocket>
#include <functional>
#include <string>
#include <vector>

#include "net/host_identity.h"
#include "net/net_message.h"

namespace kordanth::testing {

// The join code's secret of the hosts the tests start.
inline constexpr const char *kCode = "7KQ2-MX4D-0PRT-V9HC";

// The join a client sends, with the hosts' code unless told.
inline std::string JoinText(JoinMode mode = JoinMode::Play, const std::string &name = "Tester",
                            const std::string &code = kCode) {
  return FormatMessage(JoinRequest{code, mode, name});
}
// The key and certificate of the hosts the tests start, made once.
const HostIdentity &TestIdentity();
// Their whole join code: kCode and the fingerprint of TestIdentity.
std::string WholeTestCode();

// The one application object of the test program, made on first use.
void EnsureCoreApplication();

// Runs the event loop until done() holds or the time is up; returns done().
bool RunEventsUntil(const std::function<bool()> &done, int milliseconds = 5000);

class RawClient {
public:
  RawClient();
  // Connects to the host on 127.0.0.1; false when that did not happen in time.
  // The host must have the tests' certificate.
  bool Open(quint16 port, int milliseconds = 5000);
  // The same with any certificate, as a client that checks nothing: for a
  // kordanth-sim host, which makes its own.
  bool OpenTrustingAnyHost(quint16 port, int milliseconds = 5000);
  void SendText(const std::string &bytes);
  void SendBinary(const std::string &bytes);
  // Waits for the next message; empty when none came in time.
  std::string Next();
  // The next message of another kind than kind (lobby, said...), the ones
  // of that kind skipped.
  std::string NextNot(const std::string &kind);
  bool WaitClosed();
  bool Closed() const { return closed_; }
  bool IsOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
  void Abort() { socket_.abort(); }

  // Called with each message as it arrives, from whatever runs the events.
  std::function<void(const std::string &)> onMessage;

private:
  QWebSocket socket_;
  std::vector<std::string> received_;
  std::size_t read_ = 0;
  bool closed_ = false;
};

} // namespace kordanth::testing
