/*
 * Accepts one TLS connection from a client, answers its WebSocket upgrade, then writes whatever
 * raw bytes a test hands it. Accept keeps the first connection, Handshake collects that
 * connection's request and answers it once, and Frame and TextFrame build unmasked frame headers
 * for Write to send.
 */
#include "hostile_host.h"

#include <QCryptographicHash>

#include "raw_client.h"

namespace kordanth::testing {

HostileHost::HostileHost(bool answerHandshake) : answer_(answerHandshake) {
  server_.setSslConfiguration(TestIdentity().ServerConfiguration());
  // A connection is pending once its TLS handshake is over.
  QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] { Accept(); });
  server_.listen(QHostAddress::LocalHost, 0);
}

void HostileHost::Accept() {
  QTcpSocket *socket = server_.nextPendingConnection();
  // Only the first connection is kept; any later one, or a null from nextPendingConnection, is
  // deleted at once.
  if (socket_ || !socket) {
    delete socket;
    return;
  }
  socket_ = socket;
  // Parenting to the server ties the socket's lifetime to the host's.
  socket->setParent(&server_);
  // Once the handshake is read the host reads nothing more: with a small
  // buffer Qt stops taking the client's bytes off the connection too.
  socket->setReadBufferSize(4096);
  socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
  QObject::connect(socket, &QTcpSocket::readyRead, [this] { Handshake(); });
}

void HostileHost::Handshake() {
  if (open_ || !answer_)
    return;
  // Reads can split the request, so bytes pile up in request_ until the blank line that ends the
  // headers arrives.
  request_ += socket_->readAll();
  if (!request_.contains("\r\n\r\n"))
    return;
  QByteArray key;
  for (const QByteArray &line : request_.split('\n')) {
    // Header names are matched without case, and trimmed() strips the trailing '\r' left by
    // splitting on '\n'.
    if (line.toLower().startsWith("sec-websocket-key:"))
      key = line.mid(line.indexOf(':') + 1).trimmed();
  }
  const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                     QCryptographicHash::Sha1)
                                .toBase64();
  socket_->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                 "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                 accept + "\r\n\r\n");
  open_ = true;
}

QByteArray HostileHost::Frame(int opcode, std::uint64_t length, const QByteArray &payload,
                              bool final) {
  QByteArray frame;
  frame.append(static_cast<char>((final ? 0x80 : 0) | opcode));
  // For example, 200 is sent as 126 then 0x00 0xC8, and 1,500,000,000 as 127 then eight big-endian
  // bytes.
  if (length < 126) {
    frame.append(static_cast<char>(length));
  } else if (length < 65536) {
    frame.append(static_cast<char>(126));
    frame.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xff));
  } else {
    frame.append(static_cast<char>(127));
    for (int shift = 56; shift >= 0; shift -= 8)
      frame.append(static_cast<char>((length >> shift) & 0xff));
  }
  return frame + payload;
}

QByteArray HostileHost::TextFrame(const std::string &text) {
  return Frame(0x1, text.size(), QByteArray::fromStdString(text));
}

void HostileHost::Write(const QByteArray &bytes) {
  if (!socket_)
    return;
  socket_->write(bytes);
  // This counts bytes handed to the socket, not bytes the client has received.
  written_ += bytes.size();
}

} // namespace kordanth::testing
