// The game's connections are TLS 1.3 to the host the join code pins: a
// client that meets another certificate, a plain host or a plain URL ends
// the join with one line and sends no secret; a plain client gets nothing
// from the host; and a stranger relaying a whole game between a host and its
// player (a proxy on the loopback) sees neither the secret nor the map.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loopback_proxy.h"
#include "net/game_client.h"
#include "net/game_host.h"
#include "net/join_code.h"
#include "net/net_message.h"
#include "play/round_loop.h"
#include "raw_client.h"
#include "support/table_game.h"
#include "support/temp_dir.h"

namespace {

using namespace kordanth;
using namespace kordanth::testing::seat_types;
using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::kCode;
using kordanth::testing::LoopbackProxy;
using kordanth::testing::RunEventsUntil;
using kordanth::testing::TableGame;
using kordanth::testing::TempDir;
using kordanth::testing::TestIdentity;
using kordanth::testing::WholeTestCode;

// A client that joins and keeps what it is told.
struct Joining {
  Joining(const QUrl &url, const std::string &code) {
    client.onMessage = [this](const HostMessage &message) { messages.push_back(message); };
    client.onClosed = [this](const std::string &why) { lines.push_back(why); };
    client.Join(url, code, {.connecting = std::chrono::seconds(5)});
  }
  GameClient client;
  std::vector<HostMessage> messages;
  std::vector<std::string> lines;
};

QUrl Loopback(const char *scheme, quint16 port) {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(QString::fromLatin1(scheme)).arg(port));
}

class EncryptedTransport : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureCoreApplication();
    table_.Start({kHuman, kHard});
    ASSERT_EQ(PlayRounds(table_.ctx), LoopStatus::HumanTurn);
    ASSERT_FALSE(host_.Listen(QHostAddress::LocalHost, 0));
    host_.Begin();
  }

  TableGame table_{5};
  GameHost host_{table_.ctx, kCode, TestIdentity(), {true, false}};
};

TEST_F(EncryptedTransport, AJoinThatCannotBePrivateEndsWithOneLineBeforeTheSecretGoes) {
  QWebSocketServer plain(QStringLiteral("plain"), QWebSocketServer::NonSecureMode);
  // It gives up on what is no WebSocket handshake to it sooner than Qt's own
  // ten seconds.
  plain.setHandshakeTimeout(300);
  ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
  int plainJoins = 0;
  QObject::connect(&plain, &QWebSocketServer::newConnection, [&] { ++plainJoins; });
  const std::string otherPin =
      WholeJoinCode(kCode, HostIdentity::Make()->Fingerprint().toStdString());
  struct Case {
    const char *what;
    QUrl url;
    std::string code;
    std::string line; // its start
  };
  const Case cases[] = {
      {"another certificate", Loopback("wss", host_.Port()), otherPin,
       "the host's certificate does not match the join code: someone may be in between"},
      {"a plain URL", Loopback("ws", host_.Port()), WholeTestCode(),
       "only an encrypted connection (wss://) is joined, not ws://"},
      {"the secret alone", Loopback("wss", host_.Port()), kCode,
       "the code lacks the host's fingerprint: ask the host for the whole code"},
      {"a host without TLS", Loopback("wss", plain.serverPort()), WholeTestCode(),
       "no encrypted connection with the host (is it a Kordanth host of this version?): "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Joining joining(c.url, c.code);
    ASSERT_TRUE(RunEventsUntil([&] { return !joining.lines.empty(); }));
    // Time for a second line, or for a message, to come if one would.
    RunEventsUntil([] { return false; }, 200);
    ASSERT_EQ(joining.lines.size(), 1U);
    EXPECT_TRUE(joining.lines[0].starts_with(c.line)) << joining.lines[0];
    EXPECT_EQ(joining.lines[0].find('\n'), std::string::npos);
    EXPECT_TRUE(joining.messages.empty());
    EXPECT_FALSE(host_.Connected(0));
  }
  EXPECT_EQ(plainJoins, 0);
  // The pinned host takes the same client at once.
  Joining right(Loopback("wss", host_.Port()), WholeTestCode());
  EXPECT_TRUE(RunEventsUntil([&] { return right.messages.size() >= 2; }));
  EXPECT_TRUE(right.lines.empty());
  EXPECT_TRUE(host_.Connected(0));
}

TEST_F(EncryptedTransport, APlainWebSocketGetsNothingFromTheHost) {
  QWebSocket plain;
  bool opened = false, ended = false;
  QByteArray heard;
  QObject::connect(&plain, &QWebSocket::connected, [&] {
    opened = true;
    plain.sendTextMessage(QStringLiteral("KORDANTH/1 join ") + QString::fromLatin1(kCode));
  });
  QObject::connect(&plain, &QWebSocket::textMessageReceived,
                   [&](const QString &text) { heard += text.toUtf8(); });
  QObject::connect(&plain, &QWebSocket::disconnected, [&] { ended = true; });
  plain.open(Loopback("ws", host_.Port()));
  EXPECT_TRUE(RunEventsUntil([&] { return ended; }));
  EXPECT_FALSE(opened);
  EXPECT_TRUE(heard.isEmpty());
  EXPECT_FALSE(host_.Connected(0));
  EXPECT_TRUE(RunEventsUntil([&] { return !host_.AnyConnected(); }));
}

// Where text occurs in bytes, letters in either case.
bool HoldsText(const QByteArray &bytes, const std::string &text) {
  return bytes.toLower().contains(QByteArray::fromStdString(text).toLower());
}

// The forms a secret could be seen in: with dashes and without.
std::vector<std::string> SecretForms(const std::string &secret) {
  return {secret, QString::fromStdString(secret).remove('-').toStdString()};
}

// The output of a finished run of the simulator, or why it did not finish.
std::string Finished(QProcess &process) {
  if (!RunEventsUntil([&] { return process.state() == QProcess::NotRunning; }, 90'000))
    return "still running";
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return "failed: " + process.readAllStandardError().toStdString();
  return process.readAllStandardOutput().toStdString();
}

TEST(EncryptedGame, AStrangerRelayingAWholeGameSeesNeitherTheSecretNorTheMap) {
  EnsureCoreApplication();
  TempDir data;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data.File("data")));
  QProcess host;
  host.setProcessEnvironment(environment);
  host.setWorkingDirectory(QStringLiteral(KORDANTH_BUILD_DIR));
  const QString simulator = QStringLiteral(KORDANTH_BUILD_DIR "/kordanth-sim");
  host.start(simulator,
             {QStringLiteral("--host"), QStringLiteral("0"), QStringLiteral("--code"),
              QString::fromLatin1(kCode), QStringLiteral("--seats"),
              QStringLiteral("remote,hard,none,none,none,none,none"), QStringLiteral("--seed"),
              QStringLiteral("5"), QStringLiteral("--wait"), QStringLiteral("30")});
  // The host tells its whole code, then its port.
  QByteArray told;
  const QRegularExpression listening(
      QStringLiteral("join code ([0-9A-Z-]{39})\nkordanth-sim: listening on port (\\d+)\n"));
  QRegularExpressionMatch match;
  ASSERT_TRUE(RunEventsUntil(
      [&] {
        told += host.readAllStandardError();
        match = listening.match(QString::fromUtf8(told));
        return match.hasMatch();
      },
      30'000))
      << told.toStdString();
  const std::string code = match.captured(1).toStdString();
  ASSERT_TRUE(code.starts_with(kCode));
  LoopbackProxy proxy(static_cast<quint16>(match.captured(2).toUInt()));
  QProcess player;
  player.setWorkingDirectory(QStringLiteral(KORDANTH_BUILD_DIR));
  player.start(simulator,
               {QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(proxy.Port()),
                QStringLiteral("--code"), QString::fromStdString(code), QStringLiteral("--wait"),
                QStringLiteral("30")});
  const std::string hostResult = Finished(host);
  EXPECT_TRUE(hostResult.find("\nstate ") != std::string::npos) << hostResult;
  EXPECT_EQ(Finished(player), hostResult);

  // A whole game went through, both ways.
  EXPECT_GT(proxy.ToHost().size(), 1000);
  EXPECT_GT(proxy.ToClients().size(), 10'000);
  // The search finds the secret where it would travel in plain text.
  ASSERT_TRUE(HoldsText(QByteArray::fromStdString(FormatMessage(JoinRequest{kCode})), kCode));
  const std::vector<std::string> secrets = SecretForms(kCode);
  TableGame map;
  std::vector<std::string> countries;
  for (int c = 0; c < kCountries; ++c)
    countries.push_back(map.game.Countries[static_cast<std::size_t>(c)].Name);
  ASSERT_FALSE(countries[0].empty());
  for (const QByteArray *seen : {&proxy.ToHost(), &proxy.ToClients()}) {
    for (const std::string &secret : secrets)
      EXPECT_FALSE(HoldsText(*seen, secret)) << secret;
    for (const std::string &country : countries)
      EXPECT_FALSE(HoldsText(*seen, country)) << country;
  }
}

} // namespace
