/*
 * Finds the TLS socket under a WebSocket by matching its ports and peer address, and adds that
 * socket's encrypted backlog to the WebSocket's own unwritten bytes.
 */
#include "net/unsent_bytes.h"

#include <QSslSocket>
#include <QWebSocket>

namespace kordanth {

const QSslSocket *TlsSocketOf(const QWebSocket &socket, const QObject &owner) {
  // Searches every descendant of owner; the first match wins.
  for (const QSslSocket *tls : owner.findChildren<const QSslSocket *>()) {
    if (tls->peerPort() == socket.peerPort() && tls->localPort() == socket.localPort() &&
        tls->peerAddress().isEqual(socket.peerAddress()))
      return tls;
  }
  return nullptr;
}

qint64 UnsentBytes(const QWebSocket &socket, const QSslSocket *tls) {
  return socket.bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

} // namespace kordanth
