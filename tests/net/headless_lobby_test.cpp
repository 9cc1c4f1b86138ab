// The headless host's lobby against a client on the loopback that takes
// its time: the game begins only once the seat's player is ready, and a
// player who never is ends the host with one line and a failing status.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <string>

#include "raw_client.h"

namespace {

using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::JoinText;
using kordanth::testing::RawClient;
using kordanth::testing::RunEventsUntil;

class HeadlessLobby : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureCoreApplication();
    host_.setWorkingDirectory(QStringLiteral(KORDANTH_BUILD_DIR));
    host_.start(QStringLiteral(KORDANTH_BUILD_DIR "/kordanth-sim"),
                {QStringLiteral("--host"), QStringLiteral("0"), QStringLiteral("--code"),
                 QString::fromLatin1(kordanth::testing::kCode), QStringLiteral("--seats"),
                 QStringLiteral("remote,hard,none,none,none,none,none"), QStringLiteral("--wait"),
                 QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("3")});
    const QRegularExpression listening(QStringLiteral("listening on port (\\d+)"));
    ASSERT_TRUE(RunEventsUntil(
        [&] {
          err_ += host_.readAllStandardError();
          const auto match = listening.match(QString::fromUtf8(err_));
          port_ = match.hasMatch() ? match.captured(1).toUShort() : 0;
          return port_ != 0;
        },
        10000));
    ASSERT_TRUE(player_.OpenTrustingAnyHost(port_));
    player_.SendText(JoinText());
    ASSERT_EQ(player_.Next(), "KORDANTH/2 seat 1");
  }

  void TearDown() override {
    host_.kill();
    host_.waitForFinished(5000);
  }

  // The host's exit status and standard error, once it has ended by itself.
  std::pair<int, std::string> Ended() {
    EXPECT_TRUE(RunEventsUntil([&] { return host_.state() == QProcess::NotRunning; }, 15000));
    err_ += host_.readAllStandardError();
    return {host_.exitCode(), err_.toStdString()};
  }

  QProcess host_;
  QByteArray err_;
  quint16 port_ = 0;
  RawClient player_;
};

TEST_F(HeadlessLobby, APlayerWhoIsNeverReadyEndsTheHost) {
  EXPECT_EQ(player_.NextNot("lobby"), "");
  const auto [status, err] = Ended();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("kordanth-sim: Player 1 joined\n"), std::string::npos) << err;
  EXPECT_TRUE(err.ends_with("kordanth-sim: Player 1 was not ready\n")) << err;
}

TEST_F(HeadlessLobby, TheGameBeginsOnceThePlayerIsReady) {
  player_.SendText("KORDANTH/2 ready yes");
  EXPECT_TRUE(player_.NextNot("lobby").starts_with("KORDANTH/2 state\n"));
  // The seats are fixed now; the player leaves, and is waited for in vain.
  player_.SendText("KORDANTH/2 ready no");
  EXPECT_EQ(player_.NextNot("lobby"), "KORDANTH/2 denied the game has begun: the seats are fixed");
  player_.Abort();
  const auto [status, err] = Ended();
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(err.ends_with("kordanth-sim: Player 1 did not come back\n")) << err;
}

} // namespace
