/*
 * Holds the tests' shared setup and the raw client. One application object and one host identity
 * are made on first use and kept for the program's life. RawClient stores each text message in
 * received_ in arrival order, and Next hands them out by advancing read_, so a message that came
 * before a wait is not lost. Every wait pumps the event loop through RunEventsUntil and gives up
 * after its time, returning empty or false.
 */
#include "raw_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslError>
#include <QUrl>

#include "net/join_code.h"

namespace kordanth::testing {

void EnsureCoreApplication() {
  // argc and argv are static because Qt's application object keeps references to them for its
  // whole life.
  static int argc = 1;
  static char name[] = "kordanth_net_tests";
  static char *argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

bool RunEventsUntil(const std::function<bool()> &done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

const HostIdentity &TestIdentity() {
  // Qt's TLS backend, which reads the key and certificate, wants the
  // application object.
  EnsureCoreApplication();
  static const HostIdentity identity = *HostIdentity::Make();
  return identity;
}

std::string WholeTestCode() {
  return WholeJoinCode(kCode, TestIdentity().Fingerprint().toStdString());
}

RawClient::RawClient() {
  EnsureCoreApplication();
  socket_.setMaxAllowedIncomingMessageSize(1 << 20);
  QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString &text) {
    received_.push_back(text.toStdString());
    if (onMessage)
      onMessage(received_.back());
  });
  QObject::connect(&socket_, &QWebSocket::disconnected, [this] { closed_ = true; });
}

bool RawClient::Open(quint16 port, int milliseconds) {
  // The errors a self-signed certificate reached by address brings, for the
  // tests' certificate only: any other certificate still fails.
  const QSslCertificate &pinned = TestIdentity().Certificate();
  socket_.ignoreSslErrors({QSslError(QSslError::SelfSignedCertificate, pinned),
                           QSslError(QSslError::HostNameMismatch, pinned)});
  socket_.open(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(port)));
  return RunEventsUntil([this] { return IsOpen(); }, milliseconds);
}

bool RawClient::OpenTrustingAnyHost(quint16 port, int milliseconds) {
  QObject::connect(&socket_, &QWebSocket::sslErrors, [this] { socket_.ignoreSslErrors(); });
  socket_.open(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(port)));
  return RunEventsUntil([this] { return IsOpen(); }, milliseconds);
}

void RawClient::SendText(const std::string &bytes) {
  socket_.sendTextMessage(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void RawClient::SendBinary(const std::string &bytes) {
  socket_.sendBinaryMessage(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string RawClient::Next() {
  if (!RunEventsUntil([this] { return received_.size() > read_; }))
    return {};
  return received_[read_++];
}

std::string RawClient::NextNot(const std::string &kind) {
  const std::string skipped = "KORDANTH/2 " + kind;
  // Bounded: a host that sends nothing but that kind ends the wait.
  for (int skips = 0; skips < 1000; ++skips) {
    std::string message = Next();
    // The kind alone, or followed by a blank or a line feed, is skipped, so "said" does not skip
    // "saidx"; an empty result from a timed-out Next matches none of these and is returned at
    // once.
    if (!message.starts_with(skipped + "\n") && !message.starts_with(skipped + " ") &&
        message != skipped)
      return message;
  }
  return {};
}

bool RawClient::WaitClosed() {
  return RunEventsUntil([this] { return closed_; });
}

} // namespace kordanth::testing
