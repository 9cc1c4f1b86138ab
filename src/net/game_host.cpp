#include "net/game_host.h"

#include <QPointer>
#include <QWebSocket>
#include <vector>

#include "net/join_code.h"
#include "net/remote_action.h"
#include "storage/saved_game.h"

namespace kordanth {

namespace {

// Qt closes a connection by itself at a message this long, before it is
// read; a message between the two sizes gets its reason from the parser.
constexpr qint64 kLargestReadMessage = 2 * kMaxMessageBytes;

} // namespace

GameHost::GameHost(Context &ctx, std::string code, std::array<bool, kSeats> remote, QObject *parent)
    : QObject(parent), ctx_(ctx), code_(std::move(code)), remote_(remote),
      server_(QStringLiteral("Kordanth"), QWebSocketServer::NonSecureMode) {
  connect(&server_, &QWebSocketServer::newConnection, this, &GameHost::Accept);
}

GameHost::~GameHost() {
  for (auto &[socket, seat] : connections_) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
}

std::optional<std::string> GameHost::Listen(const QHostAddress &address, quint16 port) {
  if (!server_.listen(address, port))
    return "cannot listen on port " + std::to_string(port) + ": " +
           server_.errorString().toStdString();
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
  const GameSnapshot snapshot{ExactSavedGameText(ctx_.game, ctx_.gen)};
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
  for (auto &[socket, seat] : connections_)
    sockets.emplace_back(socket);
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
  emit SeatsChanged();
}

void GameHost::GiveUpSeat(int seat) {
  remote_[static_cast<std::size_t>(seat)] = false;
  if (held_ && held_->seat == seat)
    held_.reset();
  if (QWebSocket *socket = players_[static_cast<std::size_t>(seat)]) {
    players_[static_cast<std::size_t>(seat)] = nullptr;
    connections_[socket] = -1;
    Refuse(socket, "the host's computer plays Player " + std::to_string(seat + 1) + " now");
  }
  emit SeatsChanged();
}

void GameHost::Accept() {
  while (QWebSocket *socket = server_.nextPendingConnection()) {
    socket->setMaxAllowedIncomingMessageSize(kLargestReadMessage);
    socket->setMaxAllowedIncomingFrameSize(kLargestReadMessage);
    connections_[socket] = -1;
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &text) { Received(socket, text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray &bytes) { Received(socket, bytes); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Dropped(socket); });
  }
}

void GameHost::Received(QWebSocket *socket, const QByteArray &bytes) {
  const auto found = connections_.find(socket);
  if (stopped_ || found == connections_.end())
    return;
  const int seat = found->second;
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
  if (!throttle_.MayTry(address, now)) {
    Refuse(socket, "too many tries: wait a second before joining again");
    return;
  }
  if (!JoinCodeMatches(join.code, code_)) {
    throttle_.Failed(address, now);
    Refuse(socket, "wrong join code");
    return;
  }
  const auto seat = FreeSeat();
  if (!seat) {
    Refuse(socket, "every seat is taken");
    return;
  }
  connections_[socket] = *seat;
  players_[static_cast<std::size_t>(*seat)] = socket;
  Send(socket, SeatGiven{*seat});
  if (begun_)
    Send(socket, GameSnapshot{ExactSavedGameText(ctx_.game, ctx_.gen)});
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
  const int seat = found->second;
  connections_.erase(found);
  socket->deleteLater();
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
  Send(socket, Refused{reason});
  socket->flush();
  socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

} // namespace kordanth
