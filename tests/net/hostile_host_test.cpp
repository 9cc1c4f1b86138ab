// What the client does with a hostile host on the loopback, one that holds
// the certificate the code pins: a frame or message longer than the
// protocol's is refused from its header, without being read; a host that
// reads nothing of the client's pongs is left; messages out of the
// protocol's order end the connection; and a host that only seems alive
// is given up in time.
#include <gtest/gtest.h>

#include <QProcess>
#include <QUrl>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hostile_host.h"
#include "net/game_client.h"
#include "raw_client.h"

namespace {

using namespace kordanth;
using namespace std::chrono_literals;
using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::HostileHost;
using kordanth::testing::RunEventsUntil;

constexpr int kText = 0x1, kBinary = 0x2, kContinuation = 0x0, kPing = 0x9;

// A client that joins the hostile host and keeps what it is told.
class Joining {
public:
  Joining(HostileHost &host, const WaitLimits &limits = {}, JoinMode mode = JoinMode::Play) {
    client_.onMessage = [this](const HostMessage &message) { messages.push_back(message); };
    client_.onClosed = [this](const std::string &why) {
      ++closings;
      closed = why;
    };
    client_.Join(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(host.Port())),
                 JoinRequest{kordanth::testing::WholeTestCode(), mode, "Tester"}, limits);
  }

  std::vector<HostMessage> messages;
  std::optional<std::string> closed;
  int closings = 0;

private:
  GameClient client_;
};

class HostileHosts : public ::testing::Test {
protected:
  void SetUp() override { EnsureCoreApplication(); }
};

TEST_F(HostileHosts, LongFramesAndMessagesEndTheConnectionBeforeTheyAreRead) {
  struct Case {
    const char *name;
    QByteArray start; // then filler, trickled
  };
  const QByteArray third(32 * 1024, 'A');
  const std::vector<Case> cases{
      {"a text frame of 1.5 GB", HostileHost::Frame(kText, 1'500'000'000, "KORDANTH/2 state\n")},
      {"a binary frame of 1.5 GB", HostileHost::Frame(kBinary, 1'500'000'000, {})},
      {"a frame of 200 KiB", HostileHost::Frame(kText, 200 * 1024, {})},
      {"a message of 32 KiB frames without end",
       HostileHost::Frame(kText, third.size(), third, false) +
           HostileHost::Frame(kContinuation, third.size(), third, false) +
           HostileHost::Frame(kContinuation, third.size(), third, false) +
           HostileHost::Frame(kContinuation, third.size(), third, false) +
           HostileHost::Frame(kContinuation, third.size(), third, false) +
           HostileHost::Frame(kContinuation, 1'500'000'000, {}, false)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    HostileHost host;
    Joining client(host);
    ASSERT_TRUE(RunEventsUntil([&] { return host.Open(); }));
    host.Write(c.start);
    // A few megabytes at most, 64 KiB at a time, for as long as the client
    // stays.
    const QByteArray filler(64 * 1024, 'A');
    for (int step = 0; step < 64 && !client.closed; ++step) {
      host.Write(filler);
      RunEventsUntil([&] { return client.closed.has_value() || host.unsent() == 0; }, 200);
    }
    ASSERT_TRUE(client.closed.has_value());
    EXPECT_EQ(*client.closed,
              "the host sent a bad message: a frame or message longer than 131072 bytes");
    EXPECT_LT(host.written(), 1'000'000);
    EXPECT_TRUE(client.messages.empty());
    EXPECT_TRUE(RunEventsUntil([&] { return host.ClientGone(); }));
    EXPECT_EQ(client.closings, 1);
  }
}

// The client answers every ping with a pong; a host that reads none of them
// would otherwise have them pile up in the client without end.
TEST_F(HostileHosts, AHostThatReadsNothingIsLeft) {
  HostileHost host;
  Joining client(host);
  ASSERT_TRUE(RunEventsUntil([&] { return host.Open(); }));
  QByteArray pings;
  for (int i = 0; i < 1000; ++i)
    pings += HostileHost::Frame(kPing, 125, QByteArray(125, 'p'));
  // Up to 40 MB of pings, written as fast as the client takes them.
  for (int step = 0; step < 320 && !client.closed; ++step) {
    host.Write(pings);
    RunEventsUntil([&] { return client.closed.has_value() || host.unsent() == 0; }, 500);
  }
  ASSERT_TRUE(client.closed.has_value());
  EXPECT_EQ(*client.closed, "the host does not read what it is sent");
}

TEST_F(HostileHosts, MessagesOutOfTheProtocolsOrderEndTheConnection) {
  struct Case {
    std::vector<std::string> sent;
    std::string reason;
    JoinMode mode = JoinMode::Play;
  };
  const std::string seat = "KORDANTH/2 seat 2";
  const std::string state = "KORDANTH/2 state\nanything";
  const std::string over = "KORDANTH/2 over\ngame 1: winner seat 2 after 3 rounds";
  const std::string watching = "KORDANTH/2 watching";
  const std::string said = "KORDANTH/2 said host\nHost\nhello";
  const std::string clock = "KORDANTH/2 clock 2 30";
  const std::string ask = "KORDANTH/2 ask ok none\ncaption\ntext";
  const std::string lobby = FormatMessage(LobbyTable{});
  const std::vector<Case> cases{
      {{over}, "the host sent a bad message: over before the seat"},
      {{"KORDANTH/2 away 1"}, "the host sent a bad message: away before the seat"},
      {{state}, "the host sent a bad message: state before the seat"},
      {{lobby}, "the host sent a bad message: lobby before the seat"},
      {{said}, "the host sent a bad message: said before the seat"},
      {{seat, over}, "the host sent a bad message: over before any state"},
      {{seat, clock}, "the host sent a bad message: clock before any state"},
      {{seat, seat, state, seat}, "the host sent a bad message: a seat after the game began"},
      {{watching}, "the host sent a bad message: watching for a player"},
      {{seat, watching}, "the host sent a bad message: watching for a player"},
      {{seat}, "the host sent a bad message: a seat for a watcher", JoinMode::Watch},
      {{watching, watching}, "the host sent a bad message: a second watching", JoinMode::Watch},
      {{watching, state, ask},
       "the host sent a bad message: a question for a watcher",
       JoinMode::Watch},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reason);
    HostileHost host;
    Joining client(host, {}, c.mode);
    ASSERT_TRUE(RunEventsUntil([&] { return host.Open(); }));
    for (const std::string &message : c.sent)
      host.Write(HostileHost::TextFrame(message));
    ASSERT_TRUE(RunEventsUntil([&] { return client.closed.has_value(); }));
    EXPECT_EQ(*client.closed, c.reason);
    EXPECT_EQ(client.messages.size(), c.sent.size() - 1);
    EXPECT_TRUE(RunEventsUntil([&] { return host.ClientGone(); }));
  }
}

// The lobby's messages in the order a host sends them are all taken: a
// player moved before the game, chat and clocks, and a watcher's game.
TEST_F(HostileHosts, TheLobbysMessagesInTheirOrderAreTaken) {
  LobbyTable table;
  table.seats[1] = {SeatKind::Remote, SeatState::Seated, "Tester"};
  const std::string lobby = FormatMessage(table);
  const std::string said = "KORDANTH/2 said 2\nTester\nhello";
  const std::string state = "KORDANTH/2 state\nanything";
  const std::string clock = "KORDANTH/2 clock 2 30";
  const std::string over = "KORDANTH/2 over\ngame 1: winner seat 2 after 3 rounds";
  const std::vector<std::pair<JoinMode, std::vector<std::string>>> cases{
      {JoinMode::Play,
       {"KORDANTH/2 seat 2", lobby, said, "KORDANTH/2 seat 3", lobby, state, clock, said, over}},
      {JoinMode::Watch, {"KORDANTH/2 watching", lobby, said, state, clock, lobby, over}},
  };
  for (const auto &[mode, sent] : cases) {
    HostileHost host;
    Joining client(host, {}, mode);
    ASSERT_TRUE(RunEventsUntil([&] { return host.Open(); }));
    for (const std::string &message : sent)
      host.Write(HostileHost::TextFrame(message));
    EXPECT_TRUE(RunEventsUntil([&] { return client.messages.size() == sent.size(); }));
    EXPECT_FALSE(client.closed.has_value()) << client.closed.value_or("");
  }
}

// The headless client ends at the first hostile thing with one line on
// standard error and a failing status, having printed no result.
TEST_F(HostileHosts, TheHeadlessClientLeavesWithOneLine) {
  struct Case {
    QByteArray sent;
    std::string line;
  };
  const QByteArray seat = HostileHost::TextFrame("KORDANTH/2 seat 1");
  const QByteArray over =
      HostileHost::TextFrame("KORDANTH/2 over\ngame 1: winner seat 1 after 3 rounds");
  const std::vector<Case> cases{
      {over, "the host sent a bad message: over before the seat"},
      {seat + over, "the host sent a bad message: over before any state"},
      {HostileHost::TextFrame("hello"),
       "the host sent a bad message: not a Kordanth message: 'hello'"},
      {HostileHost::Frame(kText, 1'500'000'000, {}),
       "the host sent a bad message: a frame or message longer than 131072 bytes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    HostileHost host;
    QProcess join;
    join.setWorkingDirectory(QStringLiteral(KORDANTH_BUILD_DIR));
    join.start(QStringLiteral(KORDANTH_BUILD_DIR "/kordanth-sim"),
               {QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(host.Port()),
                QStringLiteral("--code"),
                QString::fromStdString(kordanth::testing::WholeTestCode())});
    ASSERT_TRUE(RunEventsUntil([&] { return host.Open(); }, 10000));
    host.Write(c.sent);
    const QByteArray filler(64 * 1024, 'A');
    for (int step = 0; step < 64 && join.state() != QProcess::NotRunning; ++step) {
      host.Write(filler);
      RunEventsUntil([&] { return join.state() == QProcess::NotRunning; }, 100);
    }
    ASSERT_TRUE(RunEventsUntil([&] { return join.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(join.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(join.exitCode(), 1);
    EXPECT_EQ(join.readAllStandardOutput().toStdString(), "");
    EXPECT_EQ(join.readAllStandardError().toStdString(), "kordanth-sim: " + c.line + "\n");
  }
}

// Pings and the frames of a message that never ends are no sign of a host
// that plays: the client gives up as it does with a silent one.
TEST_F(HostileHosts, AHostThatOnlySeemsAliveIsGivenUpInTime) {
  HostileHost host;
  Joining client(host, {.silence = 300ms});
  ASSERT_TRUE(RunEventsUntil([&] { return host.Open(); }));
  host.Write(HostileHost::Frame(kText, 60'000, "KORDANTH/2 state\n"));
  for (int step = 0; step < 100 && !client.closed; ++step) {
    host.Write(HostileHost::Frame(kPing, 4, "ping") + QByteArray(100, 'A'));
    RunEventsUntil([&] { return client.closed.has_value(); }, 50);
  }
  ASSERT_TRUE(client.closed.has_value());
  EXPECT_EQ(*client.closed, "the host sent nothing for too long");
  EXPECT_TRUE(RunEventsUntil([&] { return host.ClientGone(); }));

  // A host that takes the connection and never answers the handshake.
  HostileHost mute(false);
  Joining waiting(mute, {.connecting = 200ms});
  ASSERT_TRUE(RunEventsUntil([&] { return waiting.closed.has_value(); }));
  EXPECT_EQ(*waiting.closed, "could not connect to the host in time");
  EXPECT_EQ(waiting.closings, 1);
}

} // namespace
