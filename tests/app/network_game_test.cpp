// Network games of the built simulator on the loopback: one host and its
// clients in processes of their own, each with a time limit, every one of
// which must print the same result and final state.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "support/simulator_run.h"
#include "support/temp_dir.h"

namespace {

bool IsAllOf(std::string_view text, std::string_view symbols) {
  return !text.empty() && text.find_first_not_of(symbols) == std::string_view::npos;
}

// "game 1: winner seat N after R rounds" or "game 1: no winner after R
// rounds", then "state " and 16 hexadecimal digits, each on its own line.
bool IsResultAndState(std::string_view output) {
  const std::size_t lineEnd = output.find('\n');
  if (lineEnd == std::string_view::npos)
    return false;
  std::string_view result = output.substr(0, lineEnd);
  const std::string_view state = output.substr(lineEnd + 1);
  constexpr std::string_view kWinner = "game 1: winner seat ";
  constexpr std::string_view kNoWinner = "game 1: no winner";
  if (result.starts_with(kWinner) && result.size() > kWinner.size() &&
      IsAllOf(result.substr(kWinner.size(), 1), "1234567"))
    result.remove_prefix(kWinner.size() + 1);
  else if (result.starts_with(kNoWinner))
    result.remove_prefix(kNoWinner.size());
  else
    return false;
  constexpr std::string_view kAfter = " after ";
  constexpr std::string_view kRounds = " rounds";
  if (!result.starts_with(kAfter) || !result.ends_with(kRounds) ||
      result.size() < kAfter.size() + kRounds.size())
    return false;
  const std::string_view rounds =
      result.substr(kAfter.size(), result.size() - kAfter.size() - kRounds.size());
  return IsAllOf(rounds, "0123456789") && state.size() == 23 && state.starts_with("state ") &&
         state.ends_with('\n') && IsAllOf(state.substr(6, 16), "0123456789abcdef");
}

using namespace kordanth::testing;

constexpr int kSecondsEach = 90;
constexpr const char *kSecret = "7KQ2-MX4D-0PRT-V9HC";

// A port of the loopback that nothing listens on right now.
int FreeLoopbackPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address);
  ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

struct Player {
  int pid = -1;
  std::string out;
  std::string err;
};

class NetworkGame : public ::testing::Test {
protected:
  // The hosts keep their key and certificate in a data folder of the test's.
  void SetUp() override { ::setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1); }

  // Starts the host of a game, by default with two remote seats, and waits
  // until it listens.
  void StartHost(int seed, const std::string &seats = "remote,hard,remote,hard,none,none,none",
                 const std::string &more = "") {
    port_ = FreeLoopbackPort();
    host_ = Start("host", "--host " + std::to_string(port_) + " --code " + kSecret + " --seats " +
                              seats + " --wait 30 --seed " + std::to_string(seed) + more);
    ASSERT_TRUE(HostSays("listening on port"));
    // The whole code the host printed: the secret given, then its fingerprint.
    const std::string log = ReadWholeFile(host_.err);
    constexpr std::string_view kCodeLine = "kordanth-sim: join code ";
    const std::size_t at = log.find(kCodeLine);
    ASSERT_NE(at, std::string::npos) << log;
    code_ = log.substr(at + kCodeLine.size(), log.find('\n', at) - at - kCodeLine.size());
    ASSERT_EQ(code_.size(), 39U) << log;
    ASSERT_EQ(code_.substr(0, 20), std::string(kSecret) + "-");
  }

  // A player, or with more options a named player or a watcher.
  Player Join(const std::string &name, const std::string &more = "") {
    return Start(name, "--join 127.0.0.1:" + std::to_string(port_) + " --code " + code_ +
                           " --wait 30" + more);
  }

  // Waits, within the time limit, for a line on the host's standard error.
  bool HostSays(const std::string &text) {
    for (int tenths = 0; tenths < kSecondsEach * 10; ++tenths) {
      if (ReadWholeFile(host_.err).find(text) != std::string::npos)
        return true;
      ::usleep(100'000);
    }
    return false;
  }

  // The standard output of a player that ended well.
  std::string Finished(const Player &player) {
    EXPECT_EQ(WaitForExit(player.pid, kSecondsEach), 0) << ReadWholeFile(player.err);
    return ReadWholeFile(player.out);
  }

  // Every player printed the same result and state, which the host printed too.
  void ExpectAgreement(const std::string &host, std::initializer_list<std::string> clients) {
    EXPECT_TRUE(IsResultAndState(host)) << host;
    for (const std::string &client : clients)
      EXPECT_EQ(client, host);
  }

  Player host_;
  int port_ = 0;
  std::string code_; // whole

private:
  Player Start(const std::string &name, const std::string &arguments) {
    // Files of their own, so that nothing is read from an earlier process.
    const std::string file = dir_.File(name + std::to_string(++started_));
    Player player{-1, file + ".out", file + ".err"};
    player.pid = StartSimulator(arguments, player.out, player.err);
    return player;
  }

  TempDir dir_;
  int started_ = 0;
};

TEST_F(NetworkGame, WholeGamesEndWithEveryPlayerPrintingTheSameResultAndState) {
  for (int seed : {3, 5, 8}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartHost(seed);
    const Player first = Join("first");
    const Player second = Join("second");
    const std::string host = Finished(host_);
    ExpectAgreement(host, {Finished(first), Finished(second)});
    EXPECT_NE(host.find("winner seat"), std::string::npos);
  }
}

// A watcher who comes before the players follows the whole game from the
// lobby on and ends with the same two lines; the players' names change
// nothing of the game.
TEST_F(NetworkGame, PlayersAndAWatcherEndWithTheSameResultAndState) {
  StartHost(9);
  const Player watcher = Join("watcher", " --watch --name Wendy");
  const Player first = Join("first", " --name Anna");
  const Player second = Join("second", " --name 'Bob van Berg'");
  const std::string host = Finished(host_);
  ExpectAgreement(host, {Finished(first), Finished(second), Finished(watcher)});
  EXPECT_NE(host.find("winner seat"), std::string::npos);
}

// The host's Expert seat plays on the host; its player's game holds it as a
// Hard seat, and both print the same final state.
TEST_F(NetworkGame, AnExpertSeatOfTheHostPlaysWithItsPlayerAgreeing) {
  StartHost(6, "expert,remote,none,none,none,none,none", " --max-rounds 1");
  const Player player = Join("player");
  ExpectAgreement(Finished(host_), {Finished(player)});
}

// Under a turn clock the players hear each turn's clock and play in time:
// no turn runs out, and all agree on the game as without one.
TEST_F(NetworkGame, PlayersUnderATurnClockPlayInTimeAndAgree) {
  StartHost(3, "remote,hard,remote,hard,none,none,none", " --turn-clock 60");
  const Player first = Join("first");
  const Player second = Join("second");
  const std::string host = Finished(host_);
  ExpectAgreement(host, {Finished(first), Finished(second)});
  EXPECT_EQ(ReadWholeFile(host_.err).find("missed"), std::string::npos);
}

TEST_F(NetworkGame, AWrongCodeIsRefusedWithOneLineAndTheGameGoesOn) {
  StartHost(11);
  const Player first = Join("first");
  const Player second = Join("second");
  ASSERT_TRUE(HostSays("Player 1 joined"));
  ASSERT_TRUE(HostSays("Player 3 joined"));
  TempDir scratch;
  const auto refused = RunSimulator("--join 127.0.0.1:" + std::to_string(port_) +
                                        " --code 7KQ2-MX4D-0PRT-V9HD" + code_.substr(19),
                                    scratch);
  EXPECT_NE(refused.status, 0);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "kordanth-sim: refused: wrong join code\n");
  ExpectAgreement(Finished(host_), {Finished(first), Finished(second)});
}

TEST_F(NetworkGame, AKilledClientRejoinsAndEveryoneStillAgrees) {
  StartHost(4);
  const Player first = Join("first");
  const Player second = Join("second");
  ASSERT_TRUE(HostSays("Player 3 joined"));
  ::usleep(200'000);
  // Still playing when it is killed: the game is not over yet.
  int raw = 0;
  ASSERT_EQ(::waitpid(first.pid, &raw, WNOHANG), 0);
  ::kill(first.pid, SIGKILL);
  ::waitpid(first.pid, &raw, 0);
  // Seats go in the order the clients joined, so either may be the first.
  ASSERT_TRUE(HostSays("to come back"));
  const std::string log = ReadWholeFile(host_.err);
  const std::size_t waiting = log.find("Waiting for Player ");
  const std::string seat = log.substr(waiting + 19, 1);
  const Player again = Join("again");
  const std::string host = Finished(host_);
  EXPECT_NE(ReadWholeFile(host_.err).find("Player " + seat + " joined", waiting),
            std::string::npos);
  ExpectAgreement(host, {Finished(second), Finished(again)});
}

} // namespace
