// A client of a network game: one WebSocket connection to the host, the
// host's messages parsed and checked as they arrive, and the player's own
// messages sent.
#pragma once

#include <QObject>
#include <QUrl>
#include <QWebSocket>
#include <functional>
#include <string>

#include "net/net_message.h"

namespace kordanth {

class GameClient : public QObject {
  Q_OBJECT

public:
  explicit GameClient(QObject *parent = nullptr);

  // Connects, then sends the join with code.
  void Join(const QUrl &host, const std::string &code);
  void Send(const ClientMessage &message);
  void Close() {
    closed_ = true;
    socket_.close();
  }

  std::function<void(const HostMessage &)> onMessage;
  // The connection is gone: why, in one line.
  std::function<void(const std::string &)> onClosed;

private:
  void Received(const QByteArray &bytes);
  void Lost();

  QWebSocket socket_;
  std::string code_;
  bool closed_ = false;
};

} // namespace kordanth
