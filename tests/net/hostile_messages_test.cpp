// What the host does with hostile clients on the loopback: each wrong
// message gets its one-line reason (and the connection closed, or for a
// click out of turn only the click refused), and the host's game is the same
// as before, to the last byte of its exact saved text.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/game_host.h"
#include "play/round_loop.h"
#include "raw_client.h"
#include "storage/saved_game.h"
#include "support/table_game.h"

namespace {

using namespace kordanth;
using namespace kordanth::testing::seat_types;
using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::RawClient;
using kordanth::testing::TableGame;

using kordanth::testing::JoinText;
using kordanth::testing::kCode;
using namespace std::chrono_literals;

// Descriptors this process has open now.
int OpenDescriptors() {
  const std::filesystem::directory_iterator open("/proc/self/fd");
  return static_cast<int>(std::distance(open, std::filesystem::directory_iterator()));
}

// Runs one step of OpenSSL on a non-blocking socket until it is done, the
// host's events running between; false when it failed or the time ran out.
bool TlsStep(SSL *ssl, const std::function<int()> &step) {
  bool failed = false;
  const bool done = kordanth::testing::RunEventsUntil([&] {
    const int result = step();
    if (result > 0)
      return true;
    const int error = SSL_get_error(ssl, result);
    failed = error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
    return failed;
  });
  return done && !failed;
}

// A peer that speaks TLS and upgrades to a WebSocket, then only sends pings
// and never reads what comes back, not even TLS's own records. True when the
// host cut it off before maxBytes were sent or five seconds went by.
bool PingsWithoutReadingAreCutOff(quint16 port, std::size_t maxBytes) {
  // A write to a connection the host cut off fails instead of ending us.
  ::signal(SIGPIPE, SIG_IGN);
  const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
  // A small window, so that the pongs pile up on the host's side.
  const int window = 4096;
  ::setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  bool cut = false;
  SSL_CTX *context = SSL_CTX_new(TLS_client_method());
  SSL *ssl = SSL_new(context);
  if (::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
    ::fcntl(peer, F_SETFL, ::fcntl(peer, F_GETFL) | O_NONBLOCK);
    SSL_set_fd(ssl, peer);
    // An attacker trusts any certificate.
    SSL_set_verify(ssl, SSL_VERIFY_NONE, nullptr);
    SSL_set_mode(ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    const std::string upgrade = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                "Connection: Upgrade\r\nSec-WebSocket-Key: "
                                "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    const bool open = TlsStep(ssl, [ssl] { return SSL_connect(ssl); }) && TlsStep(ssl, [&] {
                        return SSL_write(ssl, upgrade.data(), static_cast<int>(upgrade.size()));
                      });
    // Masked pings of 125 bytes, a batch at a time, the host running between.
    std::string ping = {'\x89', '\xfd', 0, 0, 0, 0};
    ping += std::string(125, 'p');
    std::string batch;
    for (int i = 0; i < 64; ++i)
      batch += ping;
    std::size_t sent = 0;
    kordanth::testing::RunEventsUntil([&] {
      if (!open)
        return true;
      const int wrote = SSL_write(ssl, batch.data(), static_cast<int>(batch.size()));
      const int error = wrote > 0 ? SSL_ERROR_NONE : SSL_get_error(ssl, wrote);
      cut =
          error != SSL_ERROR_NONE && error != SSL_ERROR_WANT_WRITE && error != SSL_ERROR_WANT_READ;
      sent += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
      return cut || sent >= maxBytes;
    });
  }
  SSL_free(ssl);
  SSL_CTX_free(context);
  ::close(peer);
  return cut;
}

struct Hostile {
  std::string bytes;
  std::string reason; // a part of the reply
  bool closes = true; // Refused and closed, or only denied
};

class HostileMessages : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureCoreApplication();
    table_.Start({kHuman, kHard, kHuman});
    ASSERT_EQ(PlayRounds(table_.ctx), LoopStatus::HumanTurn);
    Host({});
  }

  // A new host of the game, with these limits.
  void Host(const HostLimits &limits) {
    host_.reset();
    host_ = std::make_unique<GameHost>(table_.ctx, kCode, kordanth::testing::TestIdentity(),
                                       std::array<bool, kSeats>{true, false, true}, limits);
    ASSERT_FALSE(host_->Listen(QHostAddress::LocalHost, 0));
    // As the host's owner does once no computer turn is due.
    QObject::connect(host_.get(), &GameHost::ActionApplied, [this] { host_->SendState(); });
    host_->Begin();
  }

  std::string GameText() const { return ExactSavedGameText(table_.game, table_.gen); }
  int Waiting() const { return table_.game.Loop.WaitingSeat; }

  // A client that has joined: its seat and the first state are read.
  std::unique_ptr<RawClient> Joined() {
    auto client = std::make_unique<RawClient>();
    EXPECT_TRUE(client->Open(host_->Port()));
    client->SendText(JoinText());
    EXPECT_TRUE(client->NextNot("lobby").starts_with("KORDANTH/2 seat "));
    EXPECT_TRUE(client->NextNot("lobby").starts_with("KORDANTH/2 state\n"));
    return client;
  }

  // Sends the message and checks the reply, the connection and the game.
  void Expect(RawClient &client, const Hostile &c, bool binary = false) {
    const std::string before = GameText();
    binary ? client.SendBinary(c.bytes) : client.SendText(c.bytes);
    // News of a seat whose player left may come first.
    std::string reply = client.NextNot("lobby");
    while (reply.starts_with("KORDANTH/2 away "))
      reply = client.NextNot("lobby");
    const std::string kind = c.closes ? "KORDANTH/2 refused " : "KORDANTH/2 denied ";
    const std::string shown = c.bytes.substr(0, 60);
    EXPECT_TRUE(reply.starts_with(kind)) << shown << " got: " << reply.substr(0, 80);
    EXPECT_NE(reply.find(c.reason), std::string::npos) << shown << " got: " << reply.substr(0, 80);
    EXPECT_EQ(reply.find('\n'), std::string::npos) << shown;
    if (c.closes)
      EXPECT_TRUE(client.WaitClosed()) << shown;
    else
      EXPECT_FALSE(client.Closed()) << shown;
    EXPECT_EQ(GameText(), before) << shown;
  }

  TableGame table_{7};
  std::unique_ptr<GameHost> host_;
};

TEST_F(HostileMessages, StrangersAreRefusedBeforeTheyJoin) {
  const std::vector<Hostile> cases{
      {"hello", "not a Kordanth message"},
      {"KORDANTH/1 join 7KQ2-MX4D-0PRT-V9HC", "unknown protocol version '1'"},
      {"KORDANTH/2 end", "join with the code first"},
      {"KORDANTH/2 release 3 left", "join with the code first"},
      {"KORDANTH/2 answer yes", "join with the code first"},
      {JoinText() + "\nmore", "join needs one name line"},
      {"KORDANTH/2 join 7KQ2-MX4D-0PRT-V9HC", "join takes 2 fields, not 1"},
      {JoinText(JoinMode::Play, " Anna"), "a name begins or ends with a blank"},
      {JoinText(JoinMode::Watch, "Zo\u00eb\u202e"), "a name holds an invisible format character"},
      {"KORDANTH/2 join 7KQ2-MX4D-0PRT-V9HC spectate\nAnna", "unknown mode 'spectate'"},
      {"KORDANTH/2 clock 1 30", "unknown message kind 'clock'"},
      {"KORDANTH/2 said host\nAnna\nhi", "unknown message kind 'said'"},
      {"KORDANTH/2 chat\nhello", "join with the code first"},
      {"KORDANTH/2 sit 1", "join with the code first"},
      {"KORDANTH/2 ready yes", "join with the code first"},
      {"KORDANTH/2 join " + std::string(70000, 'A'), "longer than 65536"},
      {JoinText(JoinMode::Play, "Tester", "7KQ2-MX4D-0PRT-V9HD"), "wrong join code"},
  };
  for (const Hostile &c : cases) {
    RawClient client;
    ASSERT_TRUE(client.Open(host_->Port()));
    Expect(client, c);
  }
  RawClient binary;
  ASSERT_TRUE(binary.Open(host_->Port()));
  Expect(binary, {std::string("KORDANTH/2 \x01\xff", 13), "control or non-ASCII"}, true);
  EXPECT_FALSE(host_->Connected(0));
  EXPECT_FALSE(host_->Connected(2));
}

TEST_F(HostileMessages, PlayersActOnlyForTheirOwnSeatInTheirOwnTurn) {
  std::unique_ptr<RawClient> first = Joined();
  std::unique_ptr<RawClient> second = Joined();
  ASSERT_TRUE(host_->AllSeatsTaken());
  // Seats go in joining order: the first client plays seat 0, the second seat 2.
  RawClient &playing = Waiting() == 0 ? *first : *second;
  RawClient &other = Waiting() == 0 ? *second : *first;
  const std::string notTheirTurn =
      "it is not the turn of Player " + std::to_string(2 - Waiting() + 1);
  const std::vector<Hostile> denied{
      {"KORDANTH/2 release 5 left", notTheirTurn, false},
      {"KORDANTH/2 release 5 right", notTheirTurn, false},
      {"KORDANTH/2 map", notTheirTurn, false},
      {"KORDANTH/2 end", notTheirTurn, false},
      {"KORDANTH/2 trade", notTheirTurn, false},
      {"KORDANTH/2 press 5 left", notTheirTurn, false},
      {"KORDANTH/2 answer yes", "no question is waiting", false},
      // The game has begun: the lobby's seats are fixed.
      {"KORDANTH/2 sit 3", "the game has begun", false},
      {"KORDANTH/2 ready no", "the game has begun", false},
  };
  for (const Hostile &c : denied)
    Expect(other, c);
  Expect(playing, {"KORDANTH/2 answer ok", "no question is waiting", false});

  // The playing seat's click goes through: every client gets the new state.
  const std::string before = GameText();
  int own = 0;
  while (table_.game.Countries[static_cast<std::size_t>(own)].Owner != Waiting())
    ++own;
  playing.SendText("KORDANTH/2 release " + std::to_string(own) + " left");
  const std::string state = playing.NextNot("lobby");
  EXPECT_NE(GameText(), before);
  EXPECT_EQ(state, "KORDANTH/2 state\n" + GameText());
  EXPECT_EQ(other.NextNot("lobby"), state);

  // Messages that break the rules of the wire cost the connection.
  Expect(other, {JoinText(), "already joined as Player"});
  Expect(playing, {"KORDANTH/2 release 42 left", "country must be a number from 0 to 41"});
  for (const Hostile &c : std::vector<Hostile>{
           {"KORDANTH/2 sit 9", "seat must be a number from 1 to 7"},
           {"KORDANTH/2 ready maybe", "unknown ready mark"},
           {"KORDANTH/2 chat\n" + std::string(201, 'x'), "1 to 200 characters, not 201"},
           {"KORDANTH/2 chat\nsneaky \u202e", "invisible format character"},
       }) {
    std::unique_ptr<RawClient> again = Joined();
    Expect(*again, c);
  }
  EXPECT_FALSE(host_->Connected(0));
  EXPECT_FALSE(host_->Connected(2));
}

TEST_F(HostileMessages, APlayerWhoDropsGetsTheSeatBackWithTheGameAsItStands) {
  std::unique_ptr<RawClient> first = Joined();
  std::unique_ptr<RawClient> second = Joined();
  first.reset();
  ASSERT_TRUE(kordanth::testing::RunEventsUntil([this] { return !host_->Connected(0); }));
  EXPECT_EQ(second->NextNot("lobby"), "KORDANTH/2 away 1");
  RawClient back;
  ASSERT_TRUE(back.Open(host_->Port()));
  back.SendText(JoinText());
  EXPECT_EQ(back.NextNot("lobby"), "KORDANTH/2 seat 1");
  EXPECT_EQ(back.NextNot("lobby"), "KORDANTH/2 state\n" + GameText());
  EXPECT_TRUE(host_->AllSeatsTaken());
  // With every seat taken, one more is refused.
  RawClient extra;
  ASSERT_TRUE(extra.Open(host_->Port()));
  Expect(extra, {JoinText(), "every seat is taken"});
}

// After a wrong code from an address, the right one from there is looked at
// a moment later, never refused for its timing.
TEST_F(HostileMessages, TheRightCodeRightAfterAWrongOneFromTheSameAddressJoins) {
  RawClient wrong;
  ASSERT_TRUE(wrong.Open(host_->Port()));
  Expect(wrong, {JoinText(JoinMode::Play, "Tester", "7KQ2-MX4D-0PRT-V9HD"), "wrong join code"});
  RawClient right;
  ASSERT_TRUE(right.Open(host_->Port()));
  right.SendText(JoinText());
  EXPECT_EQ(right.NextNot("lobby"), "KORDANTH/2 seat 1");
  EXPECT_TRUE(host_->Connected(0));
}

// Strangers who never join are shown out, and so are peers that leave the
// host more to send than they read.
TEST_F(HostileMessages, IdlePeersAndPeersThatReadNothingAreCutOff) {
  HostLimits limits;
  limits.joinTime = 200ms;
  limits.unsentBytes = 64 * 1024;
  Host(limits);
  RawClient idle;
  ASSERT_TRUE(idle.Open(host_->Port()));
  EXPECT_EQ(idle.NextNot("lobby"), "KORDANTH/2 refused no join within the time");
  EXPECT_TRUE(idle.WaitClosed());
  // Time enough to join, so that only what the flood leaves unsent (pongs
  // that TLS has encrypted, most of it) cuts the peer off.
  limits.joinTime = 30s;
  Host(limits);
  EXPECT_TRUE(PingsWithoutReadingAreCutOff(host_->Port(), 16 * 1024 * 1024));
  // Players who join in time play on.
  std::unique_ptr<RawClient> player = Joined();
  kordanth::testing::RunEventsUntil([] { return false; }, 400);
  EXPECT_FALSE(player->Closed());
  EXPECT_TRUE(host_->Connected(0));
}

// Strangers beyond the caps, in all or from one address, are cut off at
// once, and their going makes room for the next.
TEST_F(HostileMessages, StrangersBeyondTheCapsAreCutOffAndPlayersStillJoin) {
  for (const bool perAddress : {false, true}) {
    SCOPED_TRACE(perAddress ? "per address" : "in all");
    HostLimits limits;
    (perAddress ? limits.strangersPerAddress : limits.strangers) = 3;
    Host(limits);
    std::array<RawClient, 4> strangers;
    for (std::size_t i = 0; i < 3; ++i)
      ASSERT_TRUE(strangers[i].Open(host_->Port()));
    // Cut off before or right after its handshake.
    EXPECT_TRUE(!strangers[3].Open(host_->Port(), 1000) || strangers[3].WaitClosed());
    EXPECT_FALSE(strangers[0].Closed() || strangers[1].Closed() || strangers[2].Closed());
    strangers[0].Abort();
    std::unique_ptr<RawClient> player = Joined();
    EXPECT_TRUE(host_->Connected(0));
  }
}

// Near the limit on descriptors the host stops accepting instead of failing
// on every try, and many connections gone at once leave it whole.
TEST_F(HostileMessages, TheHostAcceptsOnlyWhatItsDescriptorsAllow) {
  const int spare = 4;
  HostLimits limits;
  limits.descriptors = OpenDescriptors() + spare + 8;
  limits.spareDescriptors = spare;
  Host(limits);
  // One at a time, each costing this process two descriptors (its own end
  // and the host's), until one is not taken.
  std::vector<std::unique_ptr<RawClient>> clients;
  do
    clients.push_back(std::make_unique<RawClient>());
  while (clients.size() < 8 && clients.back()->Open(host_->Port(), 1000));
  EXPECT_GT(clients.size(), 1U);
  EXPECT_FALSE(clients.back()->IsOpen());
  clients.clear();
  kordanth::testing::RunEventsUntil([] { return false; }, 200);
  std::unique_ptr<RawClient> player = Joined();
  EXPECT_TRUE(host_->Connected(0));
}

} // namespace
