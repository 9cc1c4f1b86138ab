// What a WebSocket still has to send, counted where it piles up. Over TLS
// the socket's own count holds only the bytes not yet encrypted: those
// encrypted and waiting for a peer that reads nothing lie in the TLS
// socket underneath, which the WebSocket owns but does not show.
#pragma once

#include <QtGlobal>

class QWebSocket;

namespace kordanth {

qint64 UnsentBytes(const QWebSocket &socket);

} // namespace kordanth
