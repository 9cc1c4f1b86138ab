// The lobby before a network game on the loopback: players take free remote
// seats, are placed by the host's owner and mark themselves ready, and the
// seats are fixed once the game begins; chat goes to everyone within its
// pace; watchers follow the game and may only chat.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "net/game_host.h"
#include "net/game_snapshot.h"
#include "play/round_loop.h"
#include "raw_client.h"
#include "storage/saved_game.h"
#include "support/table_game.h"

namespace {

using namespace kordanth;
using namespace kordanth::testing::seat_types;
using namespace std::chrono_literals;
using kordanth::testing::EnsureCoreApplication;
using kordanth::testing::JoinText;
using kordanth::testing::RawClient;
using kordanth::testing::RunEventsUntil;
using kordanth::testing::TableGame;

// The lobby a message carries; a default one when it is no lobby.
LobbyTable LobbyOf(const std::string &message) {
  const auto parsed = ParseHostMessage(message);
  const auto *host = std::get_if<HostMessage>(&parsed);
  const auto *table = host ? std::get_if<LobbyTable>(host) : nullptr;
  EXPECT_NE(table, nullptr) << message.substr(0, 80);
  return table ? *table : LobbyTable{};
}

class Lobby : public ::testing::Test {
protected:
  // Seats 1, 3 and 4 are remote, seat 2 a Hard computer player.
  void SetUp() override {
    EnsureCoreApplication();
    table_.Start({kHuman, kHard, kHuman, kHuman});
    ASSERT_EQ(PlayRounds(table_.ctx), LoopStatus::HumanTurn);
    Host({});
  }

  void Host(const HostLimits &limits) {
    host_.reset();
    host_ = std::make_unique<GameHost>(table_.ctx, kordanth::testing::kCode,
                                       kordanth::testing::TestIdentity(),
                                       std::array<bool, kSeats>{true, false, true, true}, limits);
    ASSERT_FALSE(host_->Listen(QHostAddress::LocalHost, 0));
    QObject::connect(host_.get(), &GameHost::ChatReceived,
                     [this](const ChatHeard &line) { heard_.push_back(line); });
  }

  // A client that joined with name: its seat (or watching) read, and the
  // lobby that followed.
  std::unique_ptr<RawClient> Join(const std::string &name, JoinMode mode = JoinMode::Play) {
    auto client = std::make_unique<RawClient>();
    EXPECT_TRUE(client->Open(host_->Port()));
    client->SendText(JoinText(mode, name));
    answer_ = client->Next();
    if (!answer_.starts_with("KORDANTH/2 refused "))
      lobby_ = NextLobby(*client);
    return client;
  }

  // The next message of kind client gets, every other one skipped; empty
  // when none came in time.
  static std::string NextOfKind(RawClient &client, const std::string &kind) {
    const std::string start = "KORDANTH/2 " + kind;
    std::string message = client.Next();
    while (!message.empty() && !message.starts_with(start))
      message = client.Next();
    return message;
  }

  static LobbyTable NextLobby(RawClient &client) { return LobbyOf(NextOfKind(client, "lobby\n")); }

  std::string GameText() const { return ExactSavedGameText(table_.game, table_.gen); }

  TableGame table_{7};
  std::unique_ptr<GameHost> host_;
  std::vector<ChatHeard> heard_;
  std::string answer_;
  LobbyTable lobby_;
};

TEST_F(Lobby, PlayersSitAreMovedAndMarkReadyUntilTheGameBegins) {
  const auto anna = Join("Anna");
  EXPECT_EQ(answer_, "KORDANTH/2 seat 1");
  EXPECT_EQ(lobby_.seats[0].state, SeatState::Seated);
  EXPECT_EQ(lobby_.seats[0].name, "Anna");
  EXPECT_EQ(lobby_.seats[1].kind, SeatKind::Hard);
  EXPECT_EQ(lobby_.seats[2].state, SeatState::Open);
  const auto bob = Join("Bob");
  EXPECT_EQ(answer_, "KORDANTH/2 seat 3");
  EXPECT_EQ(NextLobby(*anna).seats[2].name, "Bob");

  // Anna takes the free seat 4; both see it.
  anna->SendText("KORDANTH/2 sit 4");
  EXPECT_EQ(anna->Next(), "KORDANTH/2 seat 4");
  for (RawClient *client : {anna.get(), bob.get()}) {
    const LobbyTable table = NextLobby(*client);
    EXPECT_EQ(table.seats[0].state, SeatState::Open);
    EXPECT_EQ(table.seats[3].name, "Anna");
  }
  EXPECT_FALSE(host_->Connected(0));
  EXPECT_EQ(host_->PlayerName(3), "Anna");

  // Seats that are not free and remote are denied; the connection stays.
  struct Denied {
    std::string sent;
    std::string reply;
  };
  const std::vector<Denied> denied{
      {"KORDANTH/2 sit 2", "KORDANTH/2 denied Player 2 is not a seat for a player on another "
                           "machine"},
      {"KORDANTH/2 sit 3", "KORDANTH/2 denied Player 3 is taken"},
      {"KORDANTH/2 sit 4", "KORDANTH/2 denied you are Player 4 already"},
  };
  for (const Denied &d : denied) {
    anna->SendText(d.sent);
    EXPECT_EQ(anna->Next(), d.reply);
  }

  // Ready marks: every remote seat taken and ready, and no more.
  anna->SendText("KORDANTH/2 ready yes");
  EXPECT_EQ(NextLobby(*anna).seats[3].state, SeatState::Ready);
  bob->SendText("KORDANTH/2 ready yes");
  EXPECT_TRUE(RunEventsUntil([&] { return host_->Ready(2); }));
  EXPECT_FALSE(host_->AllReady());
  const auto cleo = Join("Cleo");
  EXPECT_EQ(answer_, "KORDANTH/2 seat 1");
  cleo->SendText("KORDANTH/2 ready yes");
  EXPECT_TRUE(RunEventsUntil([&] { return host_->AllReady(); }));
  bob->SendText("KORDANTH/2 ready no");
  EXPECT_TRUE(RunEventsUntil([&] { return !host_->AllReady(); }));

  // The owner swaps Anna and Cleo: each is told the new seat, and a player
  // moved is no longer ready.
  EXPECT_EQ(host_->PlaceInSeat(3, 0), std::nullopt);
  EXPECT_EQ(anna->NextNot("lobby"), "KORDANTH/2 seat 1");
  EXPECT_EQ(cleo->NextNot("lobby"), "KORDANTH/2 seat 4");
  const LobbyTable swapped = host_->Lobby();
  EXPECT_EQ(swapped.seats[0].name, "Anna");
  EXPECT_EQ(swapped.seats[3].name, "Cleo");
  EXPECT_EQ(swapped.seats[3].state, SeatState::Seated);
  EXPECT_NE(host_->PlaceInSeat(0, 1), std::nullopt); // a computer's seat
  EXPECT_NE(host_->PlaceInSeat(1, 2), std::nullopt); // nobody to place

  // Once the game has begun the seats are fixed.
  host_->Begin();
  EXPECT_TRUE(bob->NextNot("lobby").starts_with("KORDANTH/2 state\n"));
  for (const char *sent : {"KORDANTH/2 sit 4", "KORDANTH/2 ready yes"}) {
    bob->SendText(sent);
    EXPECT_EQ(bob->NextNot("lobby"), "KORDANTH/2 denied the game has begun: the seats are fixed")
        << sent;
  }
  EXPECT_NE(host_->PlaceInSeat(0, 3), std::nullopt);
}

// The owner's choices reach every connection: the options and clock shown,
// and the seats left for players, who move or are refused when theirs goes.
TEST_F(Lobby, TheOwnersOptionsAndSeatsReachEveryone) {
  const auto anna = Join("Anna");
  const auto wendy = Join("Wendy", JoinMode::Watch);
  EXPECT_EQ(NextLobby(*anna).watchers, std::vector<std::string>{"Wendy"});
  const LobbyInfo info{{{"cards", "rising"}, {"map", "classic"}}, 90, "Hostess"};
  ASSERT_EQ(host_->SetLobbyInfo(info), std::nullopt);
  for (RawClient *client : {anna.get(), wendy.get()}) {
    const LobbyTable table = NextLobby(*client);
    ASSERT_EQ(table.options.size(), 2U);
    EXPECT_EQ(table.options[1].value, "classic");
    EXPECT_EQ(table.turnClockSeconds, 90);
    EXPECT_EQ(table.seats[0].name, "Anna");
  }
  // What the wire cannot carry is refused, and nothing is sent.
  for (const LobbyInfo &bad : {LobbyInfo{{{"Cards", "x"}}, 0, ""}, LobbyInfo{{}, 3601, ""},
                               LobbyInfo{{}, 0, " Hostess"}}) {
    EXPECT_NE(host_->SetLobbyInfo(bad), std::nullopt);
  }
  EXPECT_EQ(host_->Lobby().turnClockSeconds, 90);

  // Seat 1 goes to the computer: Anna moves to the lowest free remote seat.
  ASSERT_EQ(host_->SetRemoteSeats({false, false, true, true}), std::nullopt);
  EXPECT_EQ(anna->NextNot("lobby"), "KORDANTH/2 seat 3");
  LobbyTable table = NextLobby(*wendy);
  EXPECT_EQ(table.seats[0].kind, SeatKind::Local);
  EXPECT_EQ(table.seats[0].name, "Hostess");
  EXPECT_EQ(table.seats[2].name, "Anna");
  // No remote seat left: Anna is refused, the watcher stays.
  ASSERT_EQ(host_->SetRemoteSeats({}), std::nullopt);
  EXPECT_EQ(NextOfKind(*anna, "refused"),
            "KORDANTH/2 refused the host has no seat for a player on another machine left");
  EXPECT_TRUE(anna->WaitClosed());
  EXPECT_EQ(NextLobby(*wendy).seats[2].state, SeatState::Fixed);
  host_->Begin();
  EXPECT_NE(host_->SetRemoteSeats({true}), std::nullopt);
}

// Each move in the lobby is sent to everyone: a player who moves faster
// than the pace of chat is told to wait, and chat keeps its own pace.
TEST_F(Lobby, MovesInTheLobbyHaveAPace) {
  const auto anna = Join("Anna");
  for (const char *mark : {"yes", "no", "yes", "no"})
    anna->SendText(std::string("KORDANTH/2 ready ") + mark);
  for (int move = 0; move < 3; ++move)
    EXPECT_TRUE(anna->Next().starts_with("KORDANTH/2 lobby\n"));
  EXPECT_EQ(anna->Next(), "KORDANTH/2 denied too many moves: wait a moment");
  anna->SendText("KORDANTH/2 sit 4");
  EXPECT_EQ(anna->Next(), "KORDANTH/2 denied too many moves: wait a moment");
  EXPECT_TRUE(host_->Ready(0));
  anna->SendText("KORDANTH/2 chat\nstill here");
  EXPECT_EQ(anna->Next(), "KORDANTH/2 said 1\nAnna\nstill here");
}

// In the lobby a player who leaves frees the seat; once the game has begun
// the seat waits under the player's name, and the one who joins again is
// shown under theirs.
TEST_F(Lobby, ADroppedPlayersSeatOpensBeforeTheGameAndWaitsAfter) {
  auto anna = Join("Anna");
  auto bob = Join("Bob");
  anna.reset();
  EXPECT_EQ(bob->NextNot("lobby"), "KORDANTH/2 away 1");
  LobbyTable table = NextLobby(*bob);
  EXPECT_EQ(table.seats[0].state, SeatState::Open);
  EXPECT_EQ(table.seats[0].name, "");

  anna = Join("Anna");
  host_->Begin();
  anna.reset();
  EXPECT_TRUE(RunEventsUntil([&] { return !host_->Connected(0); }));
  table = host_->Lobby();
  EXPECT_EQ(table.seats[0].state, SeatState::Away);
  EXPECT_EQ(table.seats[0].name, "Anna");
  const auto back = Join("Anna B");
  EXPECT_EQ(answer_, "KORDANTH/2 seat 1");
  EXPECT_EQ(host_->Lobby().seats[0].name, "Anna B");
}

TEST_F(Lobby, ChatGoesToEveryoneAsPlainTextWithinItsPace) {
  const auto anna = Join("Anna");
  const auto wendy = Join("Wendy", JoinMode::Watch);
  EXPECT_EQ(answer_, "KORDANTH/2 watching");
  // One at a time, so that the lines come in this order.
  anna->SendText("KORDANTH/2 chat\n<img src=x> hi");
  ASSERT_TRUE(RunEventsUntil([&] { return heard_.size() == 1; }));
  wendy->SendText("KORDANTH/2 chat\nhello \u00e9");
  ASSERT_TRUE(RunEventsUntil([&] { return heard_.size() == 2; }));
  ASSERT_EQ(host_->SendChat("Host", "welcome"), std::nullopt);
  const std::vector<std::string> lines{
      "KORDANTH/2 said 1\nAnna\n<img src=x> hi",
      "KORDANTH/2 said watcher\nWendy\nhello \u00e9",
      "KORDANTH/2 said host\nHost\nwelcome",
  };
  for (RawClient *client : {anna.get(), wendy.get()}) {
    for (const std::string &line : lines)
      EXPECT_EQ(client->NextNot("lobby"), line);
  }
  ASSERT_EQ(heard_.size(), 3U);
  EXPECT_EQ(heard_[0].from, 0);
  EXPECT_EQ(heard_[1].from, kChatFromWatcher);
  EXPECT_EQ(heard_[2].from, kChatFromHost);
  // The owner's own line is checked as a client's would be.
  EXPECT_NE(host_->SendChat("Host", std::string(201, 'x')), std::nullopt);
  EXPECT_NE(host_->SendChat("", "hi"), std::nullopt);
  EXPECT_EQ(heard_.size(), 3U);

  // Three lines at once; the fourth is denied until the pace allows one more.
  const auto rita = Join("Rita", JoinMode::Watch);
  for (int line = 0; line < 4; ++line)
    rita->SendText("KORDANTH/2 chat\nline " + std::to_string(line));
  for (int line = 0; line < 3; ++line)
    EXPECT_EQ(rita->Next(), "KORDANTH/2 said watcher\nRita\nline " + std::to_string(line));
  EXPECT_EQ(rita->Next(), "KORDANTH/2 denied too many lines: wait a moment");
  // Another's pace is their own.
  anna->SendText("KORDANTH/2 chat\nmine");
  EXPECT_TRUE(RunEventsUntil([&] { return heard_.back().text == "mine"; }));
  EXPECT_EQ(rita->Next(), "KORDANTH/2 said 1\nAnna\nmine");
  RunEventsUntil([] { return false; }, 600);
  rita->SendText("KORDANTH/2 chat\nagain");
  EXPECT_EQ(rita->Next(), "KORDANTH/2 said watcher\nRita\nagain");

  // A line past 200 characters breaks the protocol: the connection goes.
  anna->SendText("KORDANTH/2 chat\n" + std::string(201, 'x'));
  EXPECT_EQ(NextOfKind(*anna, "refused"),
            "KORDANTH/2 refused a chat line must be 1 to 200 characters, not 201");
  EXPECT_TRUE(anna->WaitClosed());
}

TEST_F(Lobby, WatchersFollowTheGameAndMayOnlyChat) {
  const auto wendy = Join("Wendy", JoinMode::Watch);
  EXPECT_EQ(lobby_.watchers, std::vector<std::string>{"Wendy"});
  EXPECT_EQ(host_->WatcherCount(), 1);
  EXPECT_FALSE(host_->Connected(0));
  host_->Begin();
  const std::string state = wendy->NextNot("lobby");
  // The hands as a watcher may see them.
  EXPECT_EQ(state, "KORDANTH/2 state\n" + WatcherSnapshotOf(table_.game, table_.gen).savedGame);
  const std::string before = GameText();
  for (const char *sent :
       {"KORDANTH/2 end", "KORDANTH/2 release 3 left", "KORDANTH/2 map", "KORDANTH/2 trade",
        "KORDANTH/2 answer ok", "KORDANTH/2 sit 1", "KORDANTH/2 ready yes"}) {
    wendy->SendText(sent);
    EXPECT_EQ(wendy->Next(), "KORDANTH/2 denied a watcher can only chat") << sent;
  }
  EXPECT_EQ(GameText(), before);
  host_->SendGameOver("game 1: no winner after 1 rounds");
  // At the end the watcher too gets the game as it is, cards and all.
  EXPECT_EQ(wendy->Next(), "KORDANTH/2 state\n" + GameText());
  EXPECT_EQ(wendy->Next(), "KORDANTH/2 over\ngame 1: no winner after 1 rounds");
  wendy->SendText(JoinText());
  EXPECT_EQ(wendy->Next(), "KORDANTH/2 refused already joined as a watcher");
}

// Watchers are kept up to their bound; one more is refused, and a watcher
// who leaves makes room. Joined watchers are no strangers.
TEST_F(Lobby, WatchersBeyondTheirBoundAreRefused) {
  HostLimits limits;
  limits.strangers = 4;
  Host(limits);
  std::vector<std::unique_ptr<RawClient>> watchers;
  for (std::size_t i = 0; i < kMaxWatchers; ++i) {
    watchers.push_back(Join("Watcher " + std::to_string(i), JoinMode::Watch));
    ASSERT_EQ(answer_, "KORDANTH/2 watching");
  }
  EXPECT_EQ(lobby_.watchers.size(), kMaxWatchers);
  const auto extra = Join("One Too Many", JoinMode::Watch);
  EXPECT_EQ(answer_, "KORDANTH/2 refused there are 16 watchers already");
  watchers.pop_back();
  EXPECT_TRUE(RunEventsUntil([&] { return host_->WatcherCount() < 16; }));
  Join("Late", JoinMode::Watch);
  EXPECT_EQ(answer_, "KORDANTH/2 watching");
  Join("Anna");
  EXPECT_EQ(answer_, "KORDANTH/2 seat 1");
}

} // namespace
