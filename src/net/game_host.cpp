/*
 * Hosts a network game over TLS WebSockets: connections are accepted within per-address and
 * descriptor limits, parsed, and routed by kind, with seats and watchers kept in connections_,
 * players_ and seats_, which must agree with each other. A join waits out its address's throttle,
 * is checked against the code, then gets a seat or a watcher's place; every lobby change is resent
 * to all through LobbyMoved. A player's click is first played on a copy to see whether it asks a
 * question; if so it is held until answered, and only then applied to the real game with the
 * answers given. A timer watches for late joins, unread data and the descriptor limit.
 */
#include "net/game_host.h"

#include <QWebSocket>
#include <algorithm>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

#include "net/game_snapshot.h"
#include "net/join_code.h"
#include "net/plain_text.h"
#include "net/remote_action.h"
#include "net/unsent_bytes.h"

namespace kordanth {

namespace {

// Each move in the lobby sends every connection the lobby again: a player
// who moves or marks ready faster than chat's pace is told to wait.
constexpr const char *kTooManyMoves = "too many moves: wait a moment";

// Often enough that a peer flooding the host gets little ahead of it.
constexpr std::chrono::milliseconds kWatchInterval{50};

// The soft limit on the process's open descriptors, or nothing.
std::optional<int> SystemDescriptorLimit() {
  // rlim_cur is the soft limit; an unlimited one gives nothing, and a finite one is capped at 1 <<
  // 20 (1048576) so that the cast to int cannot overflow.
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return std::nullopt;
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

} // namespace

GameHost::GameHost(Context &ctx, std::string code, const HostIdentity &identity,
                   std::array<bool, kSeats> remote, HostLimits limits, QObject *parent)
    : QObject(parent), ctx_(ctx), code_(std::move(code)), remote_(remote), limits_(limits),
      server_(QStringLiteral("Kordanth"), QWebSocketServer::SecureMode) {
  // A peer that does not speak TLS 1.3 fails the handshake and is dropped
  // before it is a connection of the host's.
  server_.setSslConfiguration(identity.ServerConfiguration());
  // The system's limit is used only when the caller gave none; nothing from both leaves
  // MindDescriptors doing nothing.
  if (!limits_.descriptors)
    limits_.descriptors = SystemDescriptorLimit();
  // A peer that never finishes the handshakes (TLS, then WebSocket) holds a
  // descriptor as well.
  server_.setHandshakeTimeout(limits_.joinTime);
  connect(&server_, &QWebSocketServer::newConnection, this, &GameHost::Accept);
  watch_.setInterval(kWatchInterval);
  connect(&watch_, &QTimer::timeout, this, &GameHost::Watch);
}

// Each socket's signals to the host are cut before it is aborted, so no disconnected or destroyed
// signal reaches a host that is being torn down.
GameHost::~GameHost() {
  for (auto &[key, connection] : connections_) {
    if (QWebSocket *socket = connection.socket) {
      socket->disconnect(this);
      socket->abort();
      socket->deleteLater();
    }
  }
}

std::optional<std::string> GameHost::Listen(const QHostAddress &address, quint16 port) {
  if (!QSslSocket::supportsSsl())
    return std::string("cannot host: Qt has no TLS backend (OpenSSL) here");
  if (!server_.listen(address, port))
    return "cannot listen on port " + std::to_string(port) + ": " +
           server_.errorString().toStdString();
  // The watch timer runs only once listening has succeeded; a failed listen leaves it stopped.
  watch_.start();
  return std::nullopt;
}

// The lowest-numbered seat that is remote and has no socket: with seats 1 and 3 remote and seat 1
// taken, the result is 3.
std::optional<int> GameHost::FreeSeat() const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (remote_[static_cast<std::size_t>(seat)] && !players_[static_cast<std::size_t>(seat)])
      return seat;
  }
  return std::nullopt;
}

// True when every remote seat has a connected player marked ready; with no remote seat at all it
// is true.
bool GameHost::AllReady() const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (remote_[static_cast<std::size_t>(seat)] &&
        (!Connected(seat) || !seats_[static_cast<std::size_t>(seat)].ready))
      return false;
  }
  return true;
}

int GameHost::WatcherCount() const {
  return static_cast<int>(
      std::ranges::count_if(connections_, [](const auto &each) { return each.second.watcher; }));
}

// Remote seats show their stored name and a state from the socket and the ready mark, so a seat
// with a name but no socket is Away, as Forget leaves it once the game began; local seats show the
// game's player type.
LobbyTable GameHost::Lobby() const {
  LobbyTable table;
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto at = static_cast<std::size_t>(seat);
    LobbySeat &shown = table.seats[at];
    if (remote_[at]) {
      shown.kind = SeatKind::Remote;
      shown.name = seats_[at].name;
      if (players_[at])
        shown.state = seats_[at].ready ? SeatState::Ready : SeatState::Seated;
      else
        shown.state = shown.name.empty() ? SeatState::Open : SeatState::Away;
      continue;
    }
    switch (ctx_.game.Players[seat].PType) {
    case PlayerType::None:
      shown.kind = SeatKind::None;
      break;
    case PlayerType::Human:
      shown.kind = SeatKind::Local;
      shown.name = info_.hostName;
      break;
    case PlayerType::Hard:
      shown.kind = SeatKind::Hard;
      break;
    case PlayerType::Medium:
      shown.kind = SeatKind::Medium;
      break;
    case PlayerType::Dummy:
      shown.kind = SeatKind::Dummy;
      break;
    case PlayerType::Expert:
      shown.kind = SeatKind::Expert;
      break;
    }
  }
  // Watchers beyond kMaxWatchers are left out of the table.
  for (const auto &[key, connection] : connections_) {
    if (connection.watcher && table.watchers.size() < kMaxWatchers)
      table.watchers.push_back(connection.name);
  }
  table.options = info_.options;
  table.turnClockSeconds = info_.turnClockSeconds;
  return table;
}

// The info is checked by building a table that holds only the host's seat, so remote names play no
// part; a refused info leaves info_ as it was.
std::optional<std::string> GameHost::SetLobbyInfo(LobbyInfo info) {
  LobbyTable table;
  table.options = info.options;
  table.turnClockSeconds = info.turnClockSeconds;
  table.seats[0] = {SeatKind::Local, SeatState::Fixed, info.hostName};
  if (auto wrong = LobbyProblem(table))
    return wrong;
  info_ = std::move(info);
  LobbyMoved();
  return std::nullopt;
}

void GameHost::SendLobby() { SendAll(Lobby()); }

std::optional<std::string> GameHost::SetRemoteSeats(const std::array<bool, kSeats> &remote) {
  if (auto fixed = SeatsFixed())
    return fixed;
  remote_ = remote;
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto at = static_cast<std::size_t>(seat);
    QWebSocket *socket = players_[at];
    if (remote_[at] || !socket)
      continue;
    // FreeSeat already sees the new remote_, so a player is never moved onto a seat just made
    // local; Move clears their ready mark.
    if (const auto free = FreeSeat()) {
      Move(seat, *free);
      continue;
    }
    // The seat is cleared before the refusal, so that Forget later finds seat -1 and sends no
    // SeatAway for it.
    players_[at] = nullptr;
    seats_[at] = {};
    connections_[socket].seat = -1;
    Refuse(socket, "the host has no seat for a player on another machine left");
  }
  emit SeatsChanged();
  LobbyMoved();
  return std::nullopt;
}

std::optional<std::string> GameHost::PlaceInSeat(int from, int to) {
  if (auto fixed = SeatsFixed())
    return fixed;
  const auto at = [](int seat) { return static_cast<std::size_t>(seat); };
  // Both seats index the arrays, so both are range-checked; a move onto the same seat is accepted
  // as nothing to do.
  if (from < 0 || from >= kSeats || !players_[at(from)])
    return "nobody sits at that seat";
  if (to < 0 || to >= kSeats || !remote_[at(to)])
    return "Player " + std::to_string(to + 1) + " is not a seat for a player on another machine";
  if (from == to)
    return std::nullopt;
  // A player at the target seat goes to from, by way of no seat at all.
  QWebSocket *other = players_[at(to)];
  // The target's player and name are saved and the target emptied, because Move overwrites to and
  // empties from; the saved player then takes from, unready, so two seated players swap places.
  SeatPlayer otherSeat = seats_[at(to)];
  if (other) {
    players_[at(to)] = nullptr;
    seats_[at(to)] = {};
  }
  Move(from, to);
  if (other) {
    players_[at(from)] = other;
    seats_[at(from)] = {otherSeat.name, false};
    connections_[other].seat = from;
    Send(other, SeatGiven{from});
  }
  emit SeatsChanged();
  LobbyMoved();
  return std::nullopt;
}

// The host's own line passes the same checks as a remote one, goes to every joined connection and
// is reported locally, under kChatFromHost rather than a seat.
std::optional<std::string> GameHost::SendChat(const std::string &name, const std::string &text) {
  if (auto wrong = NameProblem(name))
    return wrong;
  if (auto wrong = ChatProblem(text))
    return wrong;
  const ChatHeard line{kChatFromHost, name, text};
  SendAll(line);
  emit ChatReceived(line);
  return std::nullopt;
}

// The clock reaches players and watchers alike.
void GameHost::SendTurnClock(int seat, int seconds) { SendAll(TurnClock{seat, seconds}); }

// From here SeatsFixed refuses every lobby change, and Forget keeps a dropped player's name on the
// seat.
void GameHost::Begin() {
  begun_ = true;
  SendState();
}

// Players and watchers are sent different snapshots; the players' one is sent even when no player
// is joined, as SendAll then finds nobody.
void GameHost::SendState() {
  SendAll(SnapshotOf(ctx_.game, ctx_.gen), Audience::Players);
  // Dealing the hands again, and writing the game once more, is work only
  // when somebody watches.
  if (WatcherCount() > 0)
    SendAll(WatcherSnapshotOf(ctx_.game, ctx_.gen), Audience::Watchers);
  SendClock();
}

// With only given, the clock goes to that socket alone, as for a late joiner; otherwise to every
// joined connection. No reader set, or a reading of nothing, sends nothing.
void GameHost::SendClock(QWebSocket *only) {
  if (!clockReading_)
    return;
  const std::optional<TurnClock> clock = clockReading_();
  if (!clock)
    return;
  if (only)
    Send(only, *clock);
  else
    SendTurnClock(clock->seat, clock->seconds);
}

// Sent before GameEnded, so watchers hold the players' view when the end arrives.
void GameHost::SendGameOver(const std::string &result) {
  // The game is over: the watchers too see the hands as they ended, in the
  // state every player saw last.
  if (WatcherCount() > 0)
    SendAll(SnapshotOf(ctx_.game, ctx_.gen), Audience::Watchers);
  SendAll(GameEnded{result});
}

void GameHost::CloseAll() {
  // Closing may report the socket gone at once, which takes it off the map.
  std::vector<QPointer<QWebSocket>> sockets;
  for (auto &[key, connection] : connections_)
    sockets.push_back(connection.socket);
  for (const QPointer<QWebSocket> &socket : sockets) {
    if (socket)
      socket->close();
  }
}

// Answers are handed out only while Play applies a click for real, and only to the seat whose
// click it is; any other seat or time gets nothing.
std::optional<Answer> GameHost::GivenAnswer(int seat) {
  if (!applying_ || applying_->seat != seat)
    return std::nullopt;
  return applying_->answers.Take();
}

// After this Received ignores every message and any held click is gone; the connections themselves
// stay until they close.
void GameHost::Stop() {
  stopped_ = true;
  held_.reset();
  server_.close();
  watch_.stop();
  emit SeatsChanged();
}

// The seat becomes the host's for good: its held click, name and ready mark go, and its player is
// unseated before the refusal so that no SeatAway follows.
void GameHost::GiveUpSeat(int seat) {
  remote_[static_cast<std::size_t>(seat)] = false;
  DropHeldClick(seat);
  seats_[static_cast<std::size_t>(seat)] = {};
  if (QWebSocket *socket = players_[static_cast<std::size_t>(seat)]) {
    players_[static_cast<std::size_t>(seat)] = nullptr;
    connections_[socket].seat = -1;
    Refuse(socket, "the host's computer plays Player " + std::to_string(seat + 1) + " now");
  }
  emit SeatsChanged();
  LobbyMoved();
}

void GameHost::DropHeldClick(int seat) {
  if (held_ && held_->seat == seat)
    held_.reset();
}

// Each pending connection has finished both handshakes; it is either turned away at once or given
// size limits, rate buckets and handlers.
void GameHost::Accept() {
  while (QWebSocket *socket = server_.nextPendingConnection()) {
    // Owned by the host, so that none outlives it, not even one whose
    // deleteLater never came to run.
    socket->setParent(this);
    if (!Welcome(socket->peerAddress())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    socket->setMaxAllowedIncomingMessageSize(kMaxReadMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxReadMessageBytes);
    Connection &connection = connections_[socket];
    connection.socket = socket;
    connection.tls = TlsSocketOf(*socket, server_);
    connection.since = std::chrono::steady_clock::now();
    connection.chat = LineBucket(limits_.chatBurst, limits_.chatInterval);
    // The lobby-move bucket starts as a copy of the chat bucket: the same burst and pace, counted
    // apart.
    connection.moves = connection.chat;
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &text) { Received(socket, text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray &bytes) { Received(socket, bytes); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Dropped(socket); });
    // destroyed also covers a socket deleted without a disconnected signal; Forget does nothing
    // for a socket already off the map, so both firing forgets it once.
    connect(socket, &QObject::destroyed, this, [this, socket] { Forget(socket); });
  }
  // New sockets hold descriptors, so the accepting state is checked again.
  MindDescriptors();
}

// Only connections not yet joined count: a new one is let in while both the number of such
// strangers and those from the same address are under their limits, e.g. with strangersPerAddress
// 2 and two unjoined from one address, a third from it is aborted.
bool GameHost::Welcome(const QHostAddress &address) const {
  int strangers = 0;
  int fromAddress = 0;
  for (const auto &[key, connection] : connections_) {
    if (connection.Joined() || !connection.socket)
      continue;
    ++strangers;
    if (connection.socket->peerAddress().isEqual(address))
      ++fromAddress;
  }
  return strangers < limits_.strangers && fromAddress < limits_.strangersPerAddress;
}

// A connection is overdue when unjoined, not waiting on the throttle and older than joinTime since
// its since; overdue and already refused, or with too much unsent, it is aborted; overdue only, it
// is refused, which resets since, so the abort comes a joinTime later if it does not close.
void GameHost::Watch() {
  const auto now = std::chrono::steady_clock::now();
  // Cutting off a socket may report it gone at once, which changes the map.
  std::vector<QPointer<QWebSocket>> late;
  std::vector<QPointer<QWebSocket>> cut;
  for (const auto &[key, connection] : connections_) {
    if (!connection.socket)
      continue;
    const bool overdue =
        !connection.Joined() && !connection.joinHeld && now - connection.since >= limits_.joinTime;
    if (UnsentBytes(*connection.socket, connection.tls) > limits_.unsentBytes ||
        (overdue && connection.refused))
      cut.push_back(connection.socket);
    else if (overdue)
      late.push_back(connection.socket);
  }
  for (const QPointer<QWebSocket> &socket : cut) {
    if (socket)
      socket->abort();
  }
  for (const QPointer<QWebSocket> &socket : late) {
    if (socket)
      Refuse(socket, "no join within the time");
  }
  MindDescriptors();
}

// The listening socket is paused once open descriptors plus the spare reach the limit, and resumed
// when they fall below it.
void GameHost::MindDescriptors() {
  if (stopped_ || !limits_.descriptors)
    return;
  // Paused, the listening socket no longer wakes the host for connections
  // it could not take, which would spin.
  if (OpenDescriptors() + limits_.spareDescriptors >= *limits_.descriptors)
    server_.pauseAccepting();
  else
    server_.resumeAccepting();
}

// Counts the entries of /proc/self/fd; where that cannot be read, the number of connections is
// returned.
int GameHost::OpenDescriptors() const {
  std::error_code error;
  std::filesystem::directory_iterator open("/proc/self/fd", error);
  if (error)
    return static_cast<int>(connections_.size());
  return static_cast<int>(std::distance(open, std::filesystem::directory_iterator()));
}

// After Stop, or for a socket already forgotten, messages are dropped; one that does not parse
// ends the connection.
void GameHost::Received(QWebSocket *socket, const QByteArray &bytes) {
  const auto found = connections_.find(socket);
  if (stopped_ || found == connections_.end())
    return;
  const auto parsed = ParseClientMessage(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (const auto *reason = std::get_if<std::string>(&parsed)) {
    Refuse(socket, *reason);
    return;
  }
  const ClientMessage &message = std::get<ClientMessage>(parsed);
  Connection &connection = found->second;
  // A join is accepted once per connection. Anything else needs a join first; after it chat is
  // open to all, and only a non-watcher may do more.
  if (const auto *join = std::get_if<JoinRequest>(&message)) {
    if (connection.watcher)
      Refuse(socket, "already joined as a watcher");
    else if (connection.seat >= 0)
      Refuse(socket, "already joined as Player " + std::to_string(connection.seat + 1));
    else if (connection.joinHeld)
      Refuse(socket, "already asked to join");
    else
      Joined(socket, *join);
  } else if (!connection.Joined()) {
    Refuse(socket, "join with the code first");
  } else if (const auto *line = std::get_if<ChatLine>(&message)) {
    Chatted(socket, connection, *line);
  } else if (connection.watcher) {
    Send(socket, ActionDenied{"a watcher can only chat"});
  } else {
    Handle(socket, connection, message);
  }
}

// The seat is the connection's own, so a player only ever acts for the seat they hold.
void GameHost::Handle(QWebSocket *socket, const Connection &connection,
                      const ClientMessage &message) {
  const int seat = connection.seat;
  if (const auto *take = std::get_if<TakeSeat>(&message))
    Sat(socket, seat, *take);
  else if (const auto *mark = std::get_if<ReadyMark>(&message))
    MarkedReady(socket, seat, *mark);
  else if (const auto *action = std::get_if<PlayerAction>(&message))
    Acted(socket, seat, *action);
  else
    Answered(socket, seat, std::get<QuestionAnswer>(message));
}

// The throttle gives the earliest time this address may try a code; a time not in the future
// checks at once, otherwise the join is held on a timer and marked so that Watch does not take it
// for overdue.
void GameHost::Joined(QWebSocket *socket, const JoinRequest &join) {
  const std::string address = socket->peerAddress().toString().toStdString();
  const auto now = JoinThrottle::Clock::now();
  const auto at = throttle_.CheckTime(address, now);
  if (at <= now) {
    CheckJoin(socket, join);
    return;
  }
  connections_[socket].joinHeld = true;
  const QPointer<QWebSocket> held(socket);
  QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(at - now), this,
                     [this, held, join] {
                       // By the time the timer fires the socket may be gone or the host stopped;
                       // QPointer tells a deleted socket apart.
                       const auto found = connections_.find(held.data());
                       if (!held || stopped_ || found == connections_.end())
                         return;
                       found->second.joinHeld = false;
                       CheckJoin(held, join);
                     });
}

void GameHost::CheckJoin(QWebSocket *socket, const JoinRequest &join) {
  // Only a wrong code is recorded against the address in the throttle.
  if (!JoinCodeMatches(join.code, code_)) {
    throttle_.Failed(socket->peerAddress().toString().toStdString(), JoinThrottle::Clock::now());
    Refuse(socket, "wrong join code");
    return;
  }
  if (join.mode == JoinMode::Watch)
    WatcherJoined(socket, join);
  else
    SeatPlayerJoined(socket, join);
}

// A player joining after the game began gets the current snapshot and clock, and any question
// still held for the seat, so a player who comes back can answer it.
void GameHost::SeatPlayerJoined(QWebSocket *socket, const JoinRequest &join) {
  const auto seat = FreeSeat();
  if (!seat) {
    Refuse(socket, "every seat is taken");
    return;
  }
  const auto at = static_cast<std::size_t>(*seat);
  connections_[socket].seat = *seat;
  players_[at] = socket;
  seats_[at] = {join.name, false};
  Send(socket, SeatGiven{*seat});
  if (begun_) {
    Send(socket, SnapshotOf(ctx_.game, ctx_.gen));
    SendClock(socket);
  }
  if (held_ && held_->seat == *seat)
    Send(socket, held_->question);
  emit SeatsChanged();
  LobbyMoved();
}

// A watcher takes no seat and is shown in the lobby by its join name.
void GameHost::WatcherJoined(QWebSocket *socket, const JoinRequest &join) {
  if (WatcherCount() >= static_cast<int>(kMaxWatchers)) {
    Refuse(socket, "there are " + std::to_string(kMaxWatchers) + " watchers already");
    return;
  }
  Connection &connection = connections_[socket];
  connection.watcher = true;
  connection.name = join.name;
  Send(socket, Watching{});
  if (begun_) {
    Send(socket, WatcherSnapshotOf(ctx_.game, ctx_.gen));
    SendClock(socket);
  }
  LobbyMoved();
}

// Every lobby change is refused once Begin has run.
std::optional<std::string> GameHost::SeatsFixed() const {
  if (begun_)
    return std::string("the game has begun: the seats are fixed");
  return std::nullopt;
}

// Checks run in order and the first failure is sent back: seats fixed, target not remote, already
// there, taken, then the move rate; only a change that passes the others uses up a lobby move.
void GameHost::Sat(QWebSocket *socket, int seat, const TakeSeat &take) {
  const auto to = static_cast<std::size_t>(take.seat);
  std::optional<std::string> why = SeatsFixed();
  if (!why && !remote_[to])
    why = "Player " + std::to_string(take.seat + 1) +
          " is not a seat for a player on another machine";
  else if (!why && take.seat == seat)
    why = "you are Player " + std::to_string(seat + 1) + " already";
  else if (!why && players_[to])
    why = "Player " + std::to_string(take.seat + 1) + " is taken";
  else if (!why && !TakeLobbyMove(socket))
    why = kTooManyMoves;
  if (why) {
    Send(socket, ActionDenied{*why});
    return;
  }
  Move(seat, take.seat);
  emit SeatsChanged();
  LobbyMoved();
}

// Marking ready needs the game not yet begun and a lobby move left in the bucket.
void GameHost::MarkedReady(QWebSocket *socket, int seat, const ReadyMark &mark) {
  if (auto fixed = SeatsFixed()) {
    Send(socket, ActionDenied{*fixed});
    return;
  }
  if (!TakeLobbyMove(socket)) {
    Send(socket, ActionDenied{kTooManyMoves});
    return;
  }
  seats_[static_cast<std::size_t>(seat)].ready = mark.ready;
  LobbyMoved();
}

// Takes one move from the connection's own bucket; false means the peer is moving too fast.
bool GameHost::TakeLobbyMove(QWebSocket *socket) {
  return connections_[socket].moves.Take(LineBucket::Clock::now());
}

// A watcher's line goes under kChatFromWatcher with its join name, a player's under its seat
// number and seat name.
void GameHost::Chatted(QWebSocket *socket, Connection &connection, const ChatLine &line) {
  if (!connection.chat.Take(LineBucket::Clock::now())) {
    Send(socket, ActionDenied{"too many lines: wait a moment"});
    return;
  }
  const ChatHeard heard =
      connection.watcher
          ? ChatHeard{kChatFromWatcher, connection.name, line.text}
          : ChatHeard{connection.seat, seats_[static_cast<std::size_t>(connection.seat)].name,
                      line.text};
  SendAll(heard);
  emit ChatReceived(heard);
}

// Carries the socket and name to the new seat, unready, and empties the old one; whatever sat at
// to is overwritten, so callers make sure it is free or saved first, as PlaceInSeat does.
void GameHost::Move(int from, int to) {
  const auto source = static_cast<std::size_t>(from);
  const auto target = static_cast<std::size_t>(to);
  QWebSocket *socket = players_[source];
  players_[target] = socket;
  seats_[target] = {seats_[source].name, false};
  players_[source] = nullptr;
  seats_[source] = {};
  connections_[socket].seat = to;
  Send(socket, SeatGiven{to});
}

// Everyone reaches every joined connection, Players only those not watching, Watchers only
// watchers; the text is formatted once for all of them.
void GameHost::SendAll(const HostMessage &message, Audience audience) {
  const QString text = QString::fromStdString(FormatMessage(message));
  // A socket that fails as it is written to may report itself gone at once,
  // which changes the map.
  std::vector<QPointer<QWebSocket>> joined;
  for (const auto &[key, connection] : connections_) {
    const bool wanted =
        audience == Audience::Everyone || (audience == Audience::Watchers) == connection.watcher;
    if (connection.Joined() && wanted)
      joined.push_back(connection.socket);
  }
  for (const QPointer<QWebSocket> &socket : joined) {
    if (socket)
      socket->sendTextMessage(text);
  }
}

void GameHost::LobbyMoved() {
  SendLobby();
  emit LobbyChanged();
}

// While a click waits on an answer every other click is refused, the asking seat's own included,
// so the game stays as it was when the question was asked.
void GameHost::Acted(QWebSocket *socket, int seat, const PlayerAction &action) {
  if (held_) {
    Send(socket, ActionDenied{held_->seat == seat
                                  ? "answer the question first"
                                  : "it is not the turn of Player " + std::to_string(seat + 1)});
    return;
  }
  Play(socket, seat, action, {});
}

// The answer must be one of the held question's buttons; it joins the earlier answers and the
// whole click is played again from the start with them all.
void GameHost::Answered(QWebSocket *socket, int seat, const QuestionAnswer &reply) {
  if (!held_ || held_->seat != seat) {
    Send(socket, ActionDenied{"no question is waiting for Player " + std::to_string(seat + 1)});
    return;
  }
  if (!AnswerFits(reply.answer, held_->question.buttons)) {
    Send(socket, ActionDenied{"that answer is not one of the question's buttons"});
    return;
  }
  Held held = std::move(*held_);
  held_.reset();
  held.answers.Add(reply.answer);
  Play(socket, seat, held.action, std::move(held.answers));
}

// The click is first played on a copy: if it asks beyond the answers, it is held and the question
// sent, with the real game untouched. A click asking two questions is held twice, then applied
// with both answers.
void GameHost::Play(QWebSocket *socket, int seat, const PlayerAction &action,
                    GivenAnswers answers) {
  if (auto question = UnansweredQuestion(ctx_.game, ctx_.gen, seat, action, answers)) {
    held_ = Held{seat, action, std::move(answers), *question};
    Send(socket, *question);
    return;
  }
  applying_ = Applying{seat, std::move(answers)};
  const std::optional<std::string> problem = ApplyRemoteAction(ctx_, seat, action);
  // Cleared right after, so GivenAnswer hands out nothing outside this apply.
  applying_.reset();
  if (problem) {
    Send(socket, ActionDenied{*problem});
    return;
  }
  emit ActionApplied();
}

// The socket is deleted later and forgotten now; its destroyed signal then finds nothing to
// forget.
void GameHost::Dropped(QWebSocket *socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end())
    return;
  if (QWebSocket *alive = found->second.socket)
    alive->deleteLater();
  Forget(socket);
}

// Before the game begins a dropped seat is emptied for a new joiner; after, it keeps its name, so
// Lobby shows it Away and FreeSeat offers it again.
void GameHost::Forget(QWebSocket *socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end())
    return;
  const int seat = found->second.seat;
  const bool watcher = found->second.watcher;
  connections_.erase(found);
  MindDescriptors();
  if (watcher)
    LobbyMoved();
  if (seat < 0)
    return;
  const auto at = static_cast<std::size_t>(seat);
  players_[at] = nullptr;
  // Once the game has begun the seat waits for its player, under their name.
  if (begun_)
    seats_[at].ready = false;
  else
    seats_[at] = {};
  SendAll(SeatAway{seat});
  emit SeatsChanged();
  LobbyMoved();
}

// Sends to one socket, joined or not, so refusals and seats reach a peer before it has fully
// joined.
void GameHost::Send(QWebSocket *socket, const HostMessage &message) {
  socket->sendTextMessage(QString::fromStdString(FormatMessage(message)));
}

// since is reset so that Watch gives the peer another joinTime to close before aborting it; flush
// pushes the reason out before the close.
void GameHost::Refuse(QWebSocket *socket, const std::string &reason) {
  if (const auto found = connections_.find(socket); found != connections_.end()) {
    found->second.refused = true;
    found->second.since = std::chrono::steady_clock::now();
  }
  Send(socket, Refused{reason});
  socket->flush();
  socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

} // namespace kordanth
