#include "loopback_proxy.h"

#include <QTcpSocket>

namespace kordanth::testing {

namespace {

// Passes what from reads on to to, keeping a copy in kept; when from is gone,
// to is closed once it has written what it holds.
void Relay(QTcpSocket *from, QTcpSocket *to, QByteArray &kept) {
  QObject::connect(from, &QTcpSocket::readyRead, to, [from, to, &kept] {
    const QByteArray bytes = from->readAll();
    kept += bytes;
    to->write(bytes);
  });
  QObject::connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
}

} // namespace

LoopbackProxy::LoopbackProxy(quint16 hostPort) : hostPort_(hostPort) {
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
  server_.listen(QHostAddress::LocalHost, 0);
}

void LoopbackProxy::Accept() {
  while (QTcpSocket *client = server_.nextPendingConnection()) {
    client->setParent(&server_);
    auto *host = new QTcpSocket(&server_);
    // Written before the host answers, the client's first bytes wait in the
    // socket until the connection is made.
    host->connectToHost(QHostAddress::LocalHost, hostPort_);
    Relay(client, host, toHost_);
    Relay(host, client, toClients_);
  }
}

} // namespace kordanth::testing
