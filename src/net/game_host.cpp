#include "net/game_host.h"

#include <QWebSocket>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

#include "net/game_snapshot.h"
#include "net/join_code.h"
#include "net/remote_action.h"
#include "net/unsent_bytes.h"

namespace kordanth {

namespace {

// Often enough that a peer flooding the host gets little ahead of it.
constexpr std::chrono::milliseconds kWatchInterval{50};

// The soft limit on the process's open descriptors, or nothing.
std::optional<int> SystemDescriptorLimit() {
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
  if (!limits_.descriptors)
    limits_.descriptors = SystemDescriptorLimit();
  // A peer that never finishes the handshakes (TLS, then WebSocket) holds a
  // descriptor as well.
  server_.setHandshakeTimeout(limits_.joinTime);
  connect(&server_, &QWebSocketServer::newConnection, this, &GameHost::Accept);
  watch_.setInterval(kWatchInterval);
  connect(&watch_, &QTimer::timeout, this, &GameHost::Watch);
}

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
  watch_.start();
  return std::nullopt;
}

std::optional<int> GameHost::FreeSeat() const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (remote_[static_cast<std::size_t>(seat)] && !players_[static_cast<std::size_t>(seat)])
      return seat;
  }
  return std::nullopt;
}

void GameHost::Begin() {
  begun_ = true;
  SendState();
}

void GameHost::SendState() {
  const GameSnapshot snapshot = SnapshotOf(ctx_.game, ctx_.gen);
  for (QWebSocket *socket : players_) {
    if (socket)
      Send(socket, snapshot);
  }
}

void GameHost::SendGameOver(const std::string &result) {
  for (QWebSocket *socket : players_) {
    if (socket)
      Send(socket, GameEnded{result});
  }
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

std::optional<Answer> GameHost::GivenAnswer(int seat) {
  if (!applying_ || applying_->seat != seat)
    return std::nullopt;
  return applying_->answers.Take();
}

void GameHost::Stop() {
  stopped_ = true;
  held_.reset();
  server_.close();
  watch_.stop();
  emit SeatsChanged();
}

void GameHost::GiveUpSeat(int seat) {
  remote_[static_cast<std::size_t>(seat)] = false;
  if (held_ && held_->seat == seat)
    held_.reset();
  if (QWebSocket *socket = players_[static_cast<std::size_t>(seat)]) {
    players_[static_cast<std::size_t>(seat)] = nullptr;
    connections_[socket].seat = -1;
    Refuse(socket, "the host's computer plays Player " + std::to_string(seat + 1) + " now");
  }
  emit SeatsChanged();
}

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
    connections_[socket] = Connection{.socket = socket,
                                      .tls = TlsSocketOf(*socket, server_),
                                      .since = std::chrono::steady_clock::now()};
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &text) { Received(socket, text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray &bytes) { Received(socket, bytes); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Dropped(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { Forget(socket); });
  }
  MindDescriptors();
}

bool GameHost::Welcome(const QHostAddress &address) const {
  int strangers = 0;
  int fromAddress = 0;
  for (const auto &[key, connection] : connections_) {
    if (connection.seat >= 0 || !connection.socket)
      continue;
    ++strangers;
    if (connection.socket->peerAddress().isEqual(address))
      ++fromAddress;
  }
  return strangers < limits_.strangers && fromAddress < limits_.strangersPerAddress;
}

void GameHost::Watch() {
  const auto now = std::chrono::steady_clock::now();
  // Cutting off a socket may report it gone at once, which changes the map.
  std::vector<QPointer<QWebSocket>> late;
  std::vector<QPointer<QWebSocket>> cut;
  for (const auto &[key, connection] : connections_) {
    if (!connection.socket)
      continue;
    const bool overdue =
        connection.seat < 0 && !connection.joinHeld && now - connection.since >= limits_.joinTime;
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

int GameHost::OpenDescriptors() const {
  std::error_code error;
  std::filesystem::directory_iterator open("/proc/self/fd", error);
  if (error)
    return static_cast<int>(connections_.size());
  return static_cast<int>(std::distance(open, std::filesystem::directory_iterator()));
}

void GameHost::Received(QWebSocket *socket, const QByteArray &bytes) {
  const auto found = connections_.find(socket);
  if (stopped_ || found == connections_.end())
    return;
  const int seat = found->second.seat;
  const auto parsed = ParseClientMessage(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (const auto *reason = std::get_if<std::string>(&parsed)) {
    Refuse(socket, *reason);
    return;
  }
  const ClientMessage &message = std::get<ClientMessage>(parsed);
  if (const auto *join = std::get_if<JoinRequest>(&message)) {
    if (seat >= 0)
      Refuse(socket, "already joined as Player " + std::to_string(seat + 1));
    else if (found->second.joinHeld)
      Refuse(socket, "already asked to join");
    else
      Joined(socket, *join);
  } else if (seat < 0) {
    Refuse(socket, "join with the code first");
  } else if (const auto *action = std::get_if<PlayerAction>(&message)) {
    Acted(socket, seat, *action);
  } else {
    Answered(socket, seat, std::get<QuestionAnswer>(message));
  }
}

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
                       const auto found = connections_.find(held.data());
                       if (!held || stopped_ || found == connections_.end())
                         return;
                       found->second.joinHeld = false;
                       CheckJoin(held, join);
                     });
}

void GameHost::CheckJoin(QWebSocket *socket, const JoinRequest &join) {
  if (!JoinCodeMatches(join.code, code_)) {
    throttle_.Failed(socket->peerAddress().toString().toStdString(), JoinThrottle::Clock::now());
    Refuse(socket, "wrong join code");
    return;
  }
  const auto seat = FreeSeat();
  if (!seat) {
    Refuse(socket, "every seat is taken");
    return;
  }
  connections_[socket].seat = *seat;
  players_[static_cast<std::size_t>(*seat)] = socket;
  Send(socket, SeatGiven{*seat});
  if (begun_)
    Send(socket, SnapshotOf(ctx_.game, ctx_.gen));
  if (held_ && held_->seat == *seat)
    Send(socket, held_->question);
  emit SeatsChanged();
}

void GameHost::Acted(QWebSocket *socket, int seat, const PlayerAction &action) {
  if (held_) {
    Send(socket, ActionDenied{held_->seat == seat
                                  ? "answer the question first"
                                  : "it is not the turn of Player " + std::to_string(seat + 1)});
    return;
  }
  Play(socket, seat, action, {});
}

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

void GameHost::Play(QWebSocket *socket, int seat, const PlayerAction &action,
                    GivenAnswers answers) {
  if (auto question = UnansweredQuestion(ctx_.game, ctx_.gen, seat, action, answers)) {
    held_ = Held{seat, action, std::move(answers), *question};
    Send(socket, *question);
    return;
  }
  applying_ = Applying{seat, std::move(answers)};
  const std::optional<std::string> problem = ApplyRemoteAction(ctx_, seat, action);
  applying_.reset();
  if (problem) {
    Send(socket, ActionDenied{*problem});
    return;
  }
  emit ActionApplied();
}

void GameHost::Dropped(QWebSocket *socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end())
    return;
  if (QWebSocket *alive = found->second.socket)
    alive->deleteLater();
  Forget(socket);
}

void GameHost::Forget(QWebSocket *socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end())
    return;
  const int seat = found->second.seat;
  connections_.erase(found);
  MindDescriptors();
  if (seat < 0)
    return;
  players_[static_cast<std::size_t>(seat)] = nullptr;
  for (QWebSocket *other : players_) {
    if (other)
      Send(other, SeatAway{seat});
  }
  emit SeatsChanged();
}

void GameHost::Send(QWebSocket *socket, const HostMessage &message) {
  socket->sendTextMessage(QString::fromStdString(FormatMessage(message)));
}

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
