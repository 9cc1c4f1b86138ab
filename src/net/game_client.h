// A client of a network game: one WebSocket connection to the host, the
// host's messages parsed and checked as they arrive, and the player's own
// messages sent. A hostile host, or anyone between, can make the client
// hold no more than a message of the protocol's size and a little unsent
// data, and keep it waiting no longer than its limits.
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "net/net_message.h"

namespace kordanth {

// How long a client waits before it gives up; nothing: no limit.
struct WaitLimits {
  // From the join until the connection is open.
  std::optional<std::chrono::milliseconds> connecting = std::nullopt;
  // From the join, and from each message, until the next message. Pings
  // and the frames of a message not yet whole do not count.
  std::optional<std::chrono::milliseconds> silence = std::nullopt;
};

class GameClient : public QObject {
  Q_OBJECT

public:
  explicit GameClient(QObject *parent = nullptr);
  // The socket, which outlives the timers, says nothing more once they are gone.
  ~GameClient() override;

  // Connects, then sends join: the code, to play or to watch, and the name.
  void Join(const QUrl &host, const JoinRequest &join, const WaitLimits &limits = {});
  // Joins to play, under the name "Player".
  void Join(const QUrl &host, const std::string &code, const WaitLimits &limits = {}) {
    Join(host, JoinRequest{.code = code}, limits);
  }
  // The host accepted the join as a watcher.
  bool IsWatching() const { return watching_; }
  // From now on the host may stay silent as long as it likes.
  void EndSilenceLimit() { silence_.stop(); }
  void Send(const ClientMessage &message);
  void Close();

  std::function<void(const HostMessage &)> onMessage;
  // The connection is gone: why, in one line.
  std::function<void(const std::string &)> onClosed;

private:
  void Received(const QByteArray &bytes);
  // Why message breaks the order of the protocol, if it does.
  std::optional<std::string> OutOfOrder(const HostMessage &message) const;
  void Lost();
  // No more limits, and nothing more from the connection is heard.
  void Stop();
  // Ends the connection at once, for why.
  void GiveUp(const std::string &why);

  QWebSocket socket_;
  QTimer connecting_;
  QTimer silence_;
  QTimer unsent_;
  JoinRequest join_;
  bool seated_ = false;
  bool watching_ = false;
  bool stateSeen_ = false;
  bool closed_ = false;
};

} // namespace kordanth
