// What a WebSocket still has to send, counted where it piles up. Over TLS
// the socket's own count holds only the bytes not yet encrypted: those
// encrypted and waiting for a peer that reads nothing lie in the TLS socket
// underneath, which Qt keeps out of sight (under the socket for a client,
// under the server for a host).
#pragma once

#include <QtGlobal>

class QObject;
class QSslSocket;
class QWebSocket;

namespace kordanth {

// The TLS socket that carries socket, among the descendants of owner (the
// socket itself for a client, the server for a host), told by its ends;
// nothing when there is none.
const QSslSocket *TlsSocketOf(const QWebSocket &socket, const QObject &owner);

// Everything socket has still to send, tls (from TlsSocketOf) included.
qint64 UnsentBytes(const QWebSocket &socket, const QSslSocket *tls);

} // namespace kordanth
