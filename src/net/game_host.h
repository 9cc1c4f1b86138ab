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
#include "net/click_questions.h"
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

  void Accept();
  void Received(QWebSocket *socket, const QByteArray &bytes);
  void Joined(QWebSocket *socket, const JoinRequest &join);
  void Acted(QWebSocket *socket, int seat, const PlayerAction &action);
  void Answered(QWebSocket *socket, int seat, const QuestionAnswer &reply);
  // Applies action once every question it puts has an answer; until then
  // the click is held and its player asked the next question.
  void Play(QWebSocket *socket, int seat, const PlayerAction &action, GivenAnswers answers);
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
  std::optional<Held> held_;
  std::optional<Applying> applying_;
  bool begun_ = false;
  bool stopped_ = false;
};

} // namespace kordanth
