#include "net/unsent_bytes.h"

#include <QSslSocket>
#include <QWebSocket>

namespace kordanth {

qint64 UnsentBytes(const QWebSocket &socket) {
  const auto *tls = socket.findChild<const QSslSocket *>(QString(), Qt::FindDirectChildrenOnly);
  return socket.bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

} // namespace kordanth
