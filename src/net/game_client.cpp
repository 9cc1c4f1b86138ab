#include "net/game_client.h"

#include <QCryptographicHash>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>

#include "net/unsent_bytes.h"

namespace kordanth {

namespace {

constexpr std::string_view kNotPinned =
    "the host's certificate does not match the join code: someone may be in between";

// What a self-signed certificate reached by address brings by itself: no
// authority signed it and its name is not the address. Pinned, it may pass
// with these; any other error (expired, a bad signature) still ends the join.
bool ExpectedOfSelfSigned(const QSslError &error) {
  switch (error.error()) {
  case QSslError::SelfSignedCertificate:
  case QSslError::CertificateUntrusted:
  case QSslError::HostNameMismatch:
    return true;
  default:
    return false;
  }
}

// The client's own messages are a few dozen bytes and its pongs little more:
// more than this waiting to go means a host that reads nothing.
constexpr qint64 kMaxUnsentBytes = 1024 * 1024;
constexpr std::chrono::milliseconds kUnsentCheck{100};

} // namespace

GameClient::GameClient(QObject *parent) : QObject(parent) {
  // Qt refuses a longer frame or message from its header, before reading it.
  socket_.setMaxAllowedIncomingFrameSize(kMaxReadMessageBytes);
  socket_.setMaxAllowedIncomingMessageSize(kMaxReadMessageBytes);
  for (QTimer *limit : {&connecting_, &silence_})
    limit->setSingleShot(true);
  connect(&connecting_, &QTimer::timeout, this,
          [this] { GiveUp("could not connect to the host in time"); });
  connect(&silence_, &QTimer::timeout, this,
          [this] { GiveUp("the host sent nothing for too long"); });
  // Qt answers pings by itself and says nothing of them, so the pile of
  // unsent pongs is only seen by looking.
  unsent_.setInterval(kUnsentCheck);
  connect(&unsent_, &QTimer::timeout, this, [this] {
    if (UnsentBytes(socket_, tls_) > kMaxUnsentBytes)
      GiveUp("the host does not read what it is sent");
  });
  // The pin is checked twice: while TLS reports the certificate's errors
  // (a mismatch ends the handshake there), and again before the secret is
  // sent, for a certificate some authority vouches for, which brings no
  // errors at all.
  connect(&socket_, &QWebSocket::sslErrors, this, &GameClient::CheckCertificate);
  connect(&socket_, &QWebSocket::connected, this, [this] {
    if (!Pinned(socket_.sslConfiguration().peerCertificate())) {
      GiveUp(std::string(kNotPinned));
      return;
    }
    connecting_.stop();
    unsent_.start();
    Send(join_);
  });
  connect(&socket_, &QWebSocket::textMessageReceived, this,
          [this](const QString &text) { Received(text.toUtf8()); });
  connect(&socket_, &QWebSocket::binaryMessageReceived, this, &GameClient::Received);
  connect(&socket_, &QWebSocket::disconnected, this, &GameClient::Lost);
  connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &GameClient::Lost);
}

GameClient::~GameClient() { socket_.disconnect(this); }

void GameClient::Stop() {
  closed_ = true;
  connecting_.stop();
  silence_.stop();
  unsent_.stop();
}

void GameClient::Close() {
  Stop();
  // Closing an aborted connection would write to a socket no longer open.
  if (socket_.state() != QAbstractSocket::UnconnectedState)
    socket_.close();
}

void GameClient::GiveUp(const std::string &why) {
  if (closed_)
    return;
  Stop();
  socket_.abort();
  if (onClosed)
    onClosed(why);
}

bool GameClient::Pinned(const QSslCertificate &certificate) const {
  const QByteArray digest = certificate.digest(QCryptographicHash::Sha256);
  return !certificate.isNull() &&
         FingerprintMatches(
             code_, std::string_view(digest.constData(), static_cast<std::size_t>(digest.size())));
}

void GameClient::CheckCertificate(const QList<QSslError> &errors) {
  if (closed_)
    return;
  if (!Pinned(socket_.sslConfiguration().peerCertificate())) {
    GiveUp(std::string(kNotPinned));
    return;
  }
  const auto unexpected = std::ranges::find_if_not(errors, ExpectedOfSelfSigned);
  if (unexpected != errors.end()) {
    GiveUp("the host's certificate is not usable: " + unexpected->errorString().toStdString());
    return;
  }
  socket_.ignoreSslErrors(errors);
}

void GameClient::Lost() {
  if (closed_)
    return;
  // A host that is no TLS server fails the handshake, or gives up on it.
  if (socket_.error() == QAbstractSocket::SslHandshakeFailedError ||
      (!encrypted_ && socket_.error() == QAbstractSocket::RemoteHostClosedError)) {
    GiveUp("no encrypted connection with the host (is it a Kordanth host of this version?): " +
           socket_.errorString().toStdString());
    return;
  }
  if (socket_.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
    GiveUp("the host sent a bad message: a frame or message longer than " +
           std::to_string(kMaxReadMessageBytes) + " bytes");
    return;
  }
  const QString reason =
      socket_.closeReason().isEmpty() ? socket_.errorString() : socket_.closeReason();
  GiveUp("connection to the host lost: " + reason.toStdString());
}

void GameClient::Join(const QUrl &host, const JoinRequest &join, const WaitLimits &limits) {
  const auto parsed = ParseJoinCode(join.code);
  std::optional<std::string> refusal;
  if (host.scheme() != QStringLiteral("wss"))
    refusal = "only an encrypted connection (wss://) is joined, not " +
              host.scheme().toStdString() + "://";
  else if (const auto *why = std::get_if<std::string>(&parsed))
    refusal = *why;
  else if (!QSslSocket::supportsSsl())
    refusal = "cannot join: Qt has no TLS backend (OpenSSL) here";
  if (refusal) {
    // Told once Join has returned, as every other end of a join is.
    QTimer::singleShot(0, this, [this, why = *refusal] { GiveUp(why); });
    return;
  }
  code_ = std::get<JoinCode>(parsed);
  join_ = join;
  join_.code = code_.secret;
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setProtocol(QSsl::TlsV1_3OrLater);
  socket_.setSslConfiguration(tls);
  if (limits.connecting)
    connecting_.start(*limits.connecting);
  if (limits.silence)
    silence_.start(*limits.silence);
  socket_.open(host);
  // The TLS socket under the WebSocket tells when the handshake is over.
  if (const auto *tls =
          socket_.findChild<const QSslSocket *>(QString(), Qt::FindDirectChildrenOnly))
    connect(tls, &QSslSocket::encrypted, this, [this, tls] {
      encrypted_ = true;
      tls_ = tls;
    });
}

void GameClient::Send(const ClientMessage &message) {
  socket_.sendTextMessage(QString::fromStdString(FormatMessage(message)));
}

std::optional<std::string> GameClient::OutOfOrder(const HostMessage &message) const {
  const bool seat = std::holds_alternative<SeatGiven>(message);
  const bool watching = std::holds_alternative<Watching>(message);
  const bool watcher = join_.mode == JoinMode::Watch;
  const std::string kind(HostMessageKind(message));
  if (!seated_ && !watching_ && !seat && !watching && !std::holds_alternative<Refused>(message))
    return kind + " before the seat";
  if (seat && watcher)
    return "a seat for a watcher";
  // The lobby may move a player, until the game begins.
  if (seat && stateSeen_)
    return "a seat after the game began";
  if (watching && !watcher)
    return "watching for a player";
  if (watching && watching_)
    return "a second watching";
  if (!stateSeen_ &&
      (std::holds_alternative<GameEnded>(message) || std::holds_alternative<TurnClock>(message)))
    return kind + " before any state";
  if (watcher && std::holds_alternative<QuestionAsked>(message))
    return "a question for a watcher";
  return std::nullopt;
}

void GameClient::Received(const QByteArray &bytes) {
  if (closed_)
    return;
  auto parsed =
      ParseHostMessage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (const auto *message = std::get_if<HostMessage>(&parsed)) {
    if (auto wrong = OutOfOrder(*message))
      parsed = *wrong;
  }
  if (const auto *reason = std::get_if<std::string>(&parsed)) {
    GiveUp("the host sent a bad message: " + *reason);
    return;
  }
  const HostMessage &message = std::get<HostMessage>(parsed);
  if (const auto *refused = std::get_if<Refused>(&message)) {
    Close();
    if (onClosed)
      onClosed("refused: " + refused->reason);
    return;
  }
  seated_ = seated_ || std::holds_alternative<SeatGiven>(message);
  watching_ = watching_ || std::holds_alternative<Watching>(message);
  stateSeen_ = stateSeen_ || std::holds_alternative<GameSnapshot>(message);
  if (silence_.isActive())
    silence_.start();
  if (onMessage)
    onMessage(message);
}

} // namespace kordanth
