// A client of a network game: one WebSocket connection to the host, the
// host's messages parsed and checked as they arrive, and the player's own
// messages sent. The connection is TLS 1.3 to a host whose certificate the
// join code pins; the secret goes only to that host. A hostile host, or
// anyone between, can make the client
// hold no more than a message of the protocol's size and a little unsent
// data, and keep it waiting no longer than its limits.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "net/join_code.h"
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

  // Connects to a wss:// host, makes sure it is the one the whole join code
  // (as typed, in join.code) pins, then sends the join with the code's
  // secret, to play or to watch, and the name. A plain ws:// host or a code
  // without the fingerprint ends the join, once Join has returned, before
  // anything is sent.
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
  // Lets the handshake go on past the errors of a certificate nobody
  // vouches for, when it is the one pinned; otherwise ends the join.
  void CheckCertificate(const QList<QSslError> &errors);
  bool Pinned(const QSslCertificate &certificate) const;
  void Received(const QByteArray &bytes);
  // Why message breaks the order of the protocol, if it does.
  std::optional<std::string> OutOfOrder(const HostMessage &message) const;
  void Lost();
  // No more limits, and nothing more from the connection is heard.
  void Stop();
  // Ends the connection at once, for why.
  void GiveUp(const std::string &why);

  QWebSocket socket_;
  QPointer<const QSslSocket> tls_; // under socket_, once encrypted
  QTimer connecting_;
  QTimer silence_;
  QTimer unsent_;
  JoinRequest join_; // as sent: its code is the secret alone
  JoinCode code_;
  bool encrypted_ = false; // the TLS handshake is over
  bool seated_ = false;
  bool watching_ = false;
  bool stateSeen_ = false;
  bool closed_ = false;
};

} // namespace kordanth
