// The host of a network game: it listens for WebSocket connections, gives
// each player who joins with the code a remote seat, applies what the player
// of the waiting seat does to the game and sends every client the game as it
// stands. The game itself (starting it, playing the computer turns) stays
// with whoever owns the host, which hears of every change through
// ActionApplied and of seats coming and going through SeatsChanged. Every
// connection is TLS 1.3 with the host's own certificate.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QWebSocketServer>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "model/front_end.h"
#include "net/click_questions.h"
#include "net/host_identity.h"
#include "net/join_throttle.h"
#include "net/net_message.h"

class QWebSocket;

namespace kordanth {

// What the host allows connections before strangers could exhaust it.
struct HostLimits {
  // A connection that has sent no join by then is refused; one refused
  // that is still open after as long again is cut off.
  std::chrono::milliseconds joinTime{4000};
  // A connection whose data waiting to be sent passes this is cut off: a
  // peer that reads nothing cannot make the host keep ever more.
  qint64 unsentBytes = 1 << 20;
  // Connections that have not joined yet, in all and from one address.
  int strangers = 32;
  int strangersPerAddress = 8;
  // Descriptors the process may have open; nothing for the system's limit.
  std::optional<int> descriptors;
  // Descriptors kept free for the players, the game's files and Qt itself:
  // no connection is accepted that would take one of them.
  int spareDescriptors = 16;
};

class GameHost : public QObject {
  Q_OBJECT

public:
  GameHost(Context &ctx, std::string code, const HostIdentity &identity,
           std::array<bool, kSeats> remote, HostLimits limits = {}, QObject *parent = nullptr);
  ~GameHost() override;

  // Why listening failed, or nothing.
  std::optional<std::string> Listen(const QHostAddress &address, quint16 port);
  quint16 Port() const { return server_.serverPort(); }

  // Every remote seat has its player connected.
  bool AllSeatsTaken() const { return !FreeSeat(); }
  bool Connected(int seat) const { return players_[static_cast<std::size_t>(seat)] != nullptr; }

  // The game becomes visible to clients: from now on they get its state.
  void Begin();
  void SendState();
  void SendGameOver(const std::string &result);
  // Starts closing every connection; AnyConnected tells when they are gone.
  void CloseAll();
  bool AnyConnected() const { return !connections_.empty(); }

  // The answer seat's player gave to the question the rules put now, while
  // that player's click is applied; nothing otherwise, when the question is
  // the host's own.
  std::optional<Answer> GivenAnswer(int seat);
  // No click applied and no connection accepted any more.
  void Stop();
  // The seat is no longer played from another machine: its player, if
  // connected, is refused, and a click of theirs held for an answer is
  // dropped.
  void GiveUpSeat(int seat);

signals:
  void SeatsChanged();
  void ActionApplied();

private:
  // A click that waits for its player's answer; the game is as it was
  // before the click.
  struct Held {
    int seat = -1;
    PlayerAction action;
    GivenAnswers answers;
    QuestionAsked question; // the one the player is asked now
  };
  // The click being applied, with the answers its questions take in order.
  struct Applying {
    int seat = -1;
    GivenAnswers answers;
  };

  // What the host knows of one connection.
  struct Connection {
    QPointer<QWebSocket> socket;
    QPointer<const QSslSocket> tls; // under socket, where what TLS holds piles up
    int seat = -1;                  // -1 before joining
    bool joinHeld = false;          // its join waits for the throttle
    bool refused = false;
    std::chrono::steady_clock::time_point since; // accepted, or refused
  };

  void Accept();
  // Whether one more connection from address may stay.
  bool Welcome(const QHostAddress &address) const;
  // Cuts off peers that take too long or leave too much unsent.
  void Watch();
  // Accepts connections only while descriptors are left for them.
  void MindDescriptors();
  int OpenDescriptors() const;
  void Received(QWebSocket *socket, const QByteArray &bytes);
  void Joined(QWebSocket *socket, const JoinRequest &join);
  void CheckJoin(QWebSocket *socket, const JoinRequest &join);
  void Acted(QWebSocket *socket, int seat, const PlayerAction &action);
  void Answered(QWebSocket *socket, int seat, const QuestionAnswer &reply);
  // Applies action once every question it puts has an answer; until then
  // the click is held and its player asked the next question.
  void Play(QWebSocket *socket, int seat, const PlayerAction &action, GivenAnswers answers);
  void Dropped(QWebSocket *socket);
  // Takes a connection off the books, whatever became of its socket.
  void Forget(QWebSocket *socket);
  // The lowest remote seat whose player is away, if any.
  std::optional<int> FreeSeat() const;
  void Send(QWebSocket *socket, const HostMessage &message);
  void Refuse(QWebSocket *socket, const std::string &reason);

  Context &ctx_;
  std::string code_;
  std::array<bool, kSeats> remote_;
  std::array<QWebSocket *, kSeats> players_{};
  HostLimits limits_;
  // Keyed by the socket's address, which is never followed after the socket
  // is destroyed.
  std::map<QWebSocket *, Connection> connections_;
  QWebSocketServer server_;
  QTimer watch_;
  JoinThrottle throttle_;
  std::optional<Held> held_;
  std::optional<Applying> applying_;
  bool begun_ = false;
  bool stopped_ = false;
};

} // namespace kordanth
