// A host on 127.0.0.1 that speaks TLS with the tests' certificate, answers
// the WebSocket opening handshake and then writes whatever bytes a test gives
// it, raw inside TLS: frames of any announced length, pings, messages out of
// order. It reads nothing after the handshake, so
// whatever the client sends piles up in the client.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <cstdint>
#include <string>

namespace kordanth::testing {

class HostileHost {
public:
  // answerHandshake false: connections are accepted and never answered.
  explicit HostileHost(bool answerHandshake = true);

  quint16 Port() const { return server_.serverPort(); }
  // The client's handshake has been answered.
  bool Open() const { return open_; }
  // The client has gone (or never came).
  bool ClientGone() const {
    return !socket_ || socket_->state() != QAbstractSocket::ConnectedState;
  }

  // One unmasked frame, its length announced as length, with payload (which
  // may be shorter than announced: the rest is for the test to write); a
  // frame not final has a continuation to come.
  static QByteArray Frame(int opcode, std::uint64_t length, const QByteArray &payload,
                          bool final = true);
  static QByteArray TextFrame(const std::string &text);
  void Write(const QByteArray &bytes);
  // What the host has written since the handshake.
  qint64 written() const { return written_; }
  // What is still waiting in the host's own buffer.
  qint64 unsent() const { return socket_ ? socket_->bytesToWrite() : 0; }

private:
  void Accept();
  void Handshake();

  QSslServer server_;
  QPointer<QTcpSocket> socket_;
  QByteArray request_;
  bool answer_;
  bool open_ = false;
  qint64 written_ = 0;
};

} // namespace kordanth::testing
