// The host of a network game: it listens for WebSocket connections, gives
// each player who joins with the code a remote seat, applies what the player
// of the waiting seat does to the game and sends every client the game as it
// stands. The game itself (starting it, playing the computer turns) stays
// with whoever owns the host, which hears of every change through
// ActionApplied and of seats coming and going through SeatsChanged.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QWebSocketServer>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "model/front_end.h"
#include "net/join_throttle.h"
#include "net/net_message.h"

class QWebSocket;

namespace kordanth {

class GameHost : public QObject {
  Q_OBJECT

public:
  GameHost(Context &ctx, std::string code, std::array<bool, kSeats> remote,
           QObject *parent = nullptr);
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

  // The question put to seat, asked on its player's machine: waits for the
  // answer, through the player's coming back if the player drops meanwhile.
  // Nothing once the host has been stopped.
  std::optional<Answer> Ask(int seat, const QuestionAsked &question);
  // No answer will be waited for any more, and no connection accepted.
  void Stop();
  // The seat is no longer played from another machine: its player, if
  // connected, is refused, and a question waiting for that player is left
  // unanswered.
  void GiveUpSeat(int seat);
  // A question waits for a remote player's answer.
  bool Asking() const { return pending_.has_value(); }
  // A remote player's click is being applied: the questions the rules put
  // now are that player's.
  bool Applying() const { return applying_; }

signals:
  void SeatsChanged();
  void ActionApplied();

private:
  struct Pending {
    int seat = -1;
    QuestionAsked question;
    std::optional<Answer> answer;
    bool givenUp = false;
  };

  void Accept();
  void Received(QWebSocket *socket, const QByteArray &bytes);
  void Joined(QWebSocket *socket, const JoinRequest &join);
  void Acted(QWebSocket *socket, int seat, const PlayerAction &action);
  void Answered(QWebSocket *socket, int seat, const QuestionAnswer &reply);
  void Dropped(QWebSocket *socket);
  // The lowest remote seat whose player is away, if any.
  std::optional<int> FreeSeat() const;
  void Send(QWebSocket *socket, const HostMessage &message);
  void Refuse(QWebSocket *socket, const std::string &reason);

  Context &ctx_;
  std::string code_;
  std::array<bool, kSeats> remote_;
  std::array<QWebSocket *, kSeats> players_{};
  std::map<QWebSocket *, int> connections_; // the seat, or -1 before joining
  QWebSocketServer server_;
  JoinThrottle throttle_;
  std::optional<Pending> pending_;
  bool begun_ = false;
  bool stopped_ = false;
  bool applying_ = false;
};

} // namespace kordanth
