// The host of a network game: it listens for WebSocket connections, gives
// each player who joins with the code a remote seat, applies what the player
// of the waiting seat does to the game and sends every client the game as it
// stands. Before the game begins the players gather in the lobby: they may
// take another free remote seat, be placed by the host's owner and mark
// themselves ready. Watchers see the game and the chat and play no seat.
// The game itself (starting it, playing the computer turns) stays with
// whoever owns the host, which hears of every change through ActionApplied,
// of seats coming and going through SeatsChanged, of the lobby through
// LobbyChanged and of each chat line through ChatReceived. Every connection
// is TLS 1.3 with the host's own certificate.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QWebSocketServer>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/front_end.h"
#include "net/click_questions.h"
#include "net/host_identity.h"
#include "net/join_throttle.h"
#include "net/line_bucket.h"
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
  // Chat lines one connection may send at once, and the pace after them;
  // moves in the lobby (sit, ready) keep the same pace, counted apart.
  int chatBurst = 3;
  std::chrono::milliseconds chatInterval{500};
};

// What the host's owner shows in the lobby besides the seats and watchers.
struct LobbyInfo {
  std::vector<LobbyOption> options;
  int turnClockSeconds = 0;
  std::string hostName; // shown at the host's own seats; may be empty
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
  // Every remote seat has its player connected, and each has said ready.
  bool AllReady() const;
  bool Ready(int seat) const { return seats_[static_cast<std::size_t>(seat)].ready; }
  // The name of seat's player, kept while they are away once the game has
  // begun; empty for a seat nobody took.
  const std::string &PlayerName(int seat) const {
    return seats_[static_cast<std::size_t>(seat)].name;
  }
  int WatcherCount() const;

  // The lobby as every connection is shown it: the seats' kinds from the
  // game's player types and the remote seats, who sits where and is ready,
  // the watchers and the owner's LobbyInfo.
  LobbyTable Lobby() const;
  // Why info cannot be shown (an option the wire cannot carry), or nothing
  // once every connection has the new lobby.
  std::optional<std::string> SetLobbyInfo(LobbyInfo info);
  // Before the game begins, which seats players on other machines take: a
  // player whose seat is no longer one moves to the lowest free remote
  // seat, or is refused when there is none. Why not, or nothing.
  std::optional<std::string> SetRemoteSeats(const std::array<bool, kSeats> &remote);
  // The seat kinds or names shown changed outside the host (the owner set
  // another player type): every connection gets the lobby again.
  void SendLobby();
  // Before the game begins, the owner places the player of seat from at
  // remote seat to; a player there already takes seat from. Why not, or
  // nothing.
  std::optional<std::string> PlaceInSeat(int from, int to);
  // The owner's own chat line, under name, to every connection; it comes
  // back through ChatReceived like every other line. Why not, or nothing.
  std::optional<std::string> SendChat(const std::string &name, const std::string &text);
  // Every connection hears that seat's turn clock runs with seconds left
  // (0: none).
  void SendTurnClock(int seat, int seconds);

  // The game becomes visible to clients: from now on they get its state,
  // and the lobby's seats are fixed (sit and ready are denied).
  void Begin();
  bool Begun() const { return begun_; }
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
  // Whether seat is played from another machine.
  bool Remote(int seat) const { return remote_[static_cast<std::size_t>(seat)]; }
  // A click of seat's player held for an answer is dropped, its question
  // declined; the player's next answer is denied.
  void DropHeldClick(int seat);
  // The turn clock running now, read after every state sent and sent after
  // it (TurnClocks installs it); nothing for none.
  using ClockReading = std::function<std::optional<TurnClock>()>;
  void SetClockReading(ClockReading reading) { clockReading_ = std::move(reading); }

signals:
  void SeatsChanged();
  void ActionApplied();
  // Someone sat down, moved, marked ready, watched or left.
  void LobbyChanged();
  void ChatReceived(const kordanth::ChatHeard &line);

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
    int seat = -1;                  // -1 before joining and for a watcher
    bool watcher = false;           // joined to watch
    bool joinHeld = false;          // its join waits for the throttle
    bool refused = false;
    std::chrono::steady_clock::time_point since; // accepted, or refused
    std::string name;                            // a watcher's
    // Chat lines, and moves in the lobby, each at chat's pace; set when accepted.
    LineBucket chat{HostLimits{}.chatBurst, HostLimits{}.chatInterval};
    LineBucket moves = chat;
    bool Joined() const { return seat >= 0 || watcher; }
  };
  // A remote seat's player as the lobby shows them.
  struct SeatPlayer {
    std::string name;
    bool ready = false;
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
  void SeatPlayerJoined(QWebSocket *socket, const JoinRequest &join);
  void WatcherJoined(QWebSocket *socket, const JoinRequest &join);
  // A message of a joined connection after its join.
  void Handle(QWebSocket *socket, const Connection &connection, const ClientMessage &message);
  void Sat(QWebSocket *socket, int seat, const TakeSeat &take);
  void MarkedReady(QWebSocket *socket, int seat, const ReadyMark &mark);
  // Whether the player may move in the lobby now, at the pace of chat.
  bool TakeLobbyMove(QWebSocket *socket);
  void Chatted(QWebSocket *socket, Connection &connection, const ChatLine &line);
  // Moves the player of seat from to seat to, which is free; tells them.
  void Move(int from, int to);
  // Why the lobby's seats cannot change now, or nothing.
  std::optional<std::string> SeatsFixed() const;
  enum class Audience { Everyone, Players, Watchers };
  // Sends message to every joined connection of the audience.
  void SendAll(const HostMessage &message, Audience audience = Audience::Everyone);
  // Every connection gets the lobby, and the owner hears it changed.
  void LobbyMoved();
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
  // The turn clock after a state: to one socket, or with none to everyone.
  void SendClock(QWebSocket *only = nullptr);
  void Send(QWebSocket *socket, const HostMessage &message);
  void Refuse(QWebSocket *socket, const std::string &reason);

  Context &ctx_;
  std::string code_;
  std::array<bool, kSeats> remote_;
  std::array<QWebSocket *, kSeats> players_{};
  std::array<SeatPlayer, kSeats> seats_{};
  LobbyInfo info_;
  HostLimits limits_;
  // Keyed by the socket's address, which is never followed after the socket
  // is destroyed.
  std::map<QWebSocket *, Connection> connections_;
  QWebSocketServer server_;
  QTimer watch_;
  JoinThrottle throttle_;
  std::optional<Held> held_;
  std::optional<Applying> applying_;
  ClockReading clockReading_;
  bool begun_ = false;
  bool stopped_ = false;
};

} // namespace kordanth
