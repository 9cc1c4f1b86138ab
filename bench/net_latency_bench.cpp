// Network play on the loopback: the time from a remote player's click to the
// game's new state arriving at every client, through the host's WebSocket
// server and two clients of our own, all in this process, every connection
// TLS 1.3 as in a real game. The median is
// reported as median_ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_table.h"
#include "net/game_client.h"
#include "net/game_host.h"
#include "net/join_code.h"
#include "play/new_game.h"
#include "play/round_loop.h"

namespace {

using namespace kordanth;

constexpr const char *kCode = "7KQ2-MX4D-0PRT-V9HC";

QCoreApplication &Application() {
  static int argc = 1;
  static char name[] = "net_latency_bench";
  static char *argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  return application;
}

// Runs the event loop until done() holds; false after ten seconds without.
bool RunUntil(const std::function<bool()> &done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  return done();
}

struct Remote {
  GameClient client;
  int seat = -1;
  int states = 0;
};

void ClickToEveryClient(benchmark::State &state) {
  Application();
  BenchTable table(20240601);
  if (!table.Ready(state))
    return;
  Game *game = table.game.get();
  const std::array<PlayerType, kSeats> seats{PlayerType::Human, PlayerType::Hard,
                                             PlayerType::Human};
  for (int seat = 0; seat < kSeats; ++seat)
    game->Players[seat].PType = seats[static_cast<std::size_t>(seat)];
  StartGame(table.ctx, false);
  PlayRounds(table.ctx);
  const auto identity = HostIdentity::Make();
  if (!identity) {
    state.SkipWithError("no key and certificate for the host");
    return;
  }
  GameHost host(table.ctx, kCode, *identity, {true, false, true});
  if (host.Listen(QHostAddress::LocalHost, 0)) {
    state.SkipWithError("cannot listen on the loopback");
    return;
  }
  // As the host's owner does after a click that leaves the turn running.
  QObject::connect(&host, &GameHost::ActionApplied, [&host] { host.SendState(); });
  host.Begin();
  std::array<Remote, 2> remotes;
  for (Remote &remote : remotes) {
    remote.client.onMessage = [&remote](const HostMessage &message) {
      if (const auto *given = std::get_if<SeatGiven>(&message))
        remote.seat = given->seat;
      else if (std::holds_alternative<GameSnapshot>(message))
        ++remote.states;
    };
    remote.client.Join(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(host.Port())),
                       WholeJoinCode(kCode, identity->Fingerprint().toStdString()));
  }
  if (!RunUntil([&] { return remotes[0].states > 0 && remotes[1].states > 0; })) {
    state.SkipWithError("the clients did not join");
    return;
  }
  Remote &playing = remotes[0].seat == game->Loop.WaitingSeat ? remotes[0] : remotes[1];

  std::vector<double> seconds;
  for (auto _ : state) {
    const int before[] = {remotes[0].states, remotes[1].states};
    const auto start = std::chrono::steady_clock::now();
    // A release on the bare map: the selection goes, the turn stays.
    playing.client.Send(PlayerAction{.kind = ActionKind::MapRelease});
    if (!RunUntil([&] { return remotes[0].states > before[0] && remotes[1].states > before[1]; })) {
      state.SkipWithError("a state did not arrive");
      return;
    }
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.SetIterationTime(seconds.back());
  }
  std::ranges::sort(seconds);
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000.0;
}

BENCHMARK(ClickToEveryClient)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
