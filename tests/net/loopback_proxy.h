// A relay on 127.0.0.1 between clients and a host on the loopback, as a
// stranger on the path would sit: every byte each way is passed on and kept,
// for tests of what such a stranger sees.
#pragma once

#include <QByteArray>
#include <QTcpServer>

namespace kordanth::testing {

class LoopbackProxy {
public:
  // Relays every connection to hostPort of 127.0.0.1.
  explicit LoopbackProxy(quint16 hostPort);

  quint16 Port() const { return server_.serverPort(); }
  // Everything the clients sent, and everything the host sent, so far.
  const QByteArray &ToHost() const { return toHost_; }
  const QByteArray &ToClients() const { return toClients_; }

private:
  void Accept();

  QTcpServer server_;
  quint16 hostPort_;
  QByteArray toHost_;
  QByteArray toClients_;
};

} // namespace kordanth::testing
