#include "net/game_client.h"

namespace kordanth {

GameClient::GameClient(QObject *parent) : QObject(parent) {
  socket_.setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
  connect(&socket_, &QWebSocket::connected, this, [this] { Send(JoinRequest{code_}); });
  connect(&socket_, &QWebSocket::textMessageReceived, this,
          [this](const QString &text) { Received(text.toUtf8()); });
  connect(&socket_, &QWebSocket::binaryMessageReceived, this, &GameClient::Received);
  connect(&socket_, &QWebSocket::disconnected, this, &GameClient::Lost);
  connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &GameClient::Lost);
}

void GameClient::Lost() {
  if (closed_)
    return;
  closed_ = true;
  const QString reason =
      socket_.closeReason().isEmpty() ? socket_.errorString() : socket_.closeReason();
  if (onClosed)
    onClosed("connection to the host lost: " + reason.toStdString());
}

void GameClient::Join(const QUrl &host, const std::string &code) {
  code_ = code;
  socket_.open(host);
}

void GameClient::Send(const ClientMessage &message) {
  socket_.sendTextMessage(QString::fromStdString(FormatMessage(message)));
}

void GameClient::Received(const QByteArray &bytes) {
  const auto parsed =
      ParseHostMessage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (const auto *reason = std::get_if<std::string>(&parsed)) {
    closed_ = true;
    socket_.abort();
    if (onClosed)
      onClosed("the host sent a bad message: " + *reason);
    return;
  }
  const HostMessage &message = std::get<HostMessage>(parsed);
  if (const auto *refused = std::get_if<Refused>(&message)) {
    closed_ = true;
    if (onClosed)
      onClosed("refused: " + refused->reason);
    return;
  }
  if (onMessage)
    onMessage(message);
}

} // namespace kordanth
