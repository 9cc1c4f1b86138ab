// The headless host: waits in the lobby until every remote seat is taken and
// ready, plays the game with the computer seats on this machine and the
// remote ones' clicks as they come, and waits for a player who drops to come
// back, for at most --wait seconds.
#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "app/result_line.h"
#include "app/sim_network.h"
#include "expert/expert_planner.h"
#include "net/game_host.h"
#include "net/game_snapshot.h"
#include "net/host_front_end.h"
#include "net/host_identity.h"
#include "net/join_code.h"
#include "net/state_hash.h"
#include "net/turn_clock.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/round_loop.h"

namespace kordanth {

namespace {

// The host's run from the first join to the last message.
class HeadlessHost {
public:
  HeadlessHost(Context &ctx, GameHost &host, int maxRounds, int waitSeconds)
      : ctx_(ctx), host_(host), maxRounds_(maxRounds) {
    giveUp_.setSingleShot(true);
    giveUp_.setInterval(waitSeconds * 1000);
    QObject::connect(&giveUp_, &QTimer::timeout, [this] { GiveUp(); });
    QObject::connect(&host_, &GameHost::SeatsChanged, [this] { SeatsChanged(); });
    QObject::connect(&host_, &GameHost::ActionApplied, [this] { ActionApplied(); });
    QObject::connect(&host_, &GameHost::LobbyChanged, [this] { StartWhenReady(); });
  }

  // The turn of seat ran out; toComputer: the computer plays the seat from
  // now on, as the window's "Computer Takes Over" makes it.
  void TurnEndedOnTime(int seat, bool toComputer) {
    if (done_)
      return;
    if (toComputer) {
      std::fprintf(stderr, "kordanth-sim: Player %d missed %d turns: the computer plays it now\n",
                   seat + 1, kMissedTurnsToComputer);
      ctx_.game.Players[seat].PType = PlayerType::Hard;
      host_.GiveUpSeat(seat);
    }
    ActionApplied();
  }

  // The exit status once the game has ended or the host gave up.
  int Run() {
    giveUp_.start();
    events_.exec();
    return status_;
  }

private:
  void SeatsChanged() {
    if (done_)
      return;
    for (int seat = 0; seat < kSeats; ++seat) {
      const bool connected = host_.Connected(seat);
      // A seat the computer took over is no one's to come back to.
      if (!IsRemote(seat)) {
        connected_[static_cast<std::size_t>(seat)] = connected;
        continue;
      }
      if (connected != connected_[static_cast<std::size_t>(seat)]) {
        std::fprintf(stderr,
                     connected ? "kordanth-sim: Player %d joined\n"
                               : "kordanth-sim: Waiting for Player %d to come back\n",
                     seat + 1);
      }
      connected_[static_cast<std::size_t>(seat)] = connected;
    }
    if (!host_.AllSeatsTaken()) {
      if (!giveUp_.isActive())
        giveUp_.start();
      return;
    }
    if (begun_)
      giveUp_.stop();
    StartWhenReady();
  }

  // The game starts once every remote seat's player has said ready.
  void StartWhenReady() {
    if (done_ || begun_ || !host_.AllReady())
      return;
    giveUp_.stop();
    begun_ = true;
    StartGame(ctx_, false);
    PlayOn(PlayRounds(ctx_, {.maxRounds = maxRounds_}));
  }

  void ActionApplied() {
    if (done_)
      return;
    PlayOn(HumanTurnEnded(ctx_.game) ? PlayRounds(ctx_, {.maxRounds = maxRounds_})
                                     : LoopStatus::HumanTurn);
  }

  void PlayOn(LoopStatus status) {
    if (!shown_) {
      shown_ = true;
      host_.Begin();
    } else {
      host_.SendState();
    }
    if (status == LoopStatus::HumanTurn)
      return;
    const std::string result = ResultLine(1, status, ctx_.game);
    const std::string text = SnapshotOf(ctx_.game, ctx_.gen).savedGame;
    std::fputs((result + StateHashLine(text)).c_str(), stdout);
    std::fflush(stdout);
    host_.SendGameOver(result.substr(0, result.size() - 1));
    Finish(0);
  }

  void GiveUp() {
    const auto away = FirstAway();
    const char *line = begun_                  ? "kordanth-sim: Player %d did not come back\n"
                       : host_.Connected(away) ? "kordanth-sim: Player %d was not ready\n"
                                               : "kordanth-sim: Player %d did not join\n";
    std::fprintf(stderr, line, away + 1);
    host_.Stop();
    Finish(1);
  }

  // After the end of the game the clients close their connections once they
  // have read it; otherwise the host closes them. Either way it waits a
  // little for the closing to finish.
  void Finish(int status) {
    done_ = true;
    status_ = status;
    if (status != 0)
      host_.CloseAll();
    QTimer::singleShot(3000, &events_, &QEventLoop::quit);
    QObject::connect(&host_, &GameHost::SeatsChanged, &events_, [this] {
      if (!host_.AnyConnected())
        events_.quit();
    });
    if (!host_.AnyConnected())
      events_.quit();
  }

  bool IsRemote(int seat) const { return ctx_.game.Players[seat].PType == PlayerType::Human; }

  // The first remote seat whose player is away, or before the game not ready.
  int FirstAway() const {
    for (int seat = 0; seat < kSeats; ++seat) {
      if (IsRemote(seat) && (!host_.Connected(seat) || (!begun_ && !host_.Ready(seat))))
        return seat;
    }
    return 0;
  }

  Context &ctx_;
  GameHost &host_;
  int maxRounds_;
  QEventLoop events_;
  QTimer giveUp_;
  std::array<bool, kSeats> connected_{};
  bool begun_ = false;
  bool shown_ = false;
  bool done_ = false;
  int status_ = 1;
};

} // namespace

int HostNetworkGame(Game &game, Generator &gen, FrontEnd &local,
                    const std::array<PlayerType, kSeats> &seats, int maxRounds,
                    const NetworkOptions &options) {
  int argc = 1;
  char name[] = "kordanth-sim";
  char *argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);

  const std::optional<std::string> code = options.code ? options.code : MakeJoinSecret();
  if (!code) {
    std::fprintf(stderr, "kordanth-sim: no secure random source for the join code\n");
    return 1;
  }
  const auto identity = HostIdentity::InFolder(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  if (!identity) {
    std::fprintf(stderr, "kordanth-sim: no key and certificate could be made for the host\n");
    return 1;
  }
  std::array<bool, kSeats> remote{};
  for (int seat = 0; seat < kSeats; ++seat) {
    game.Players[seat].PType = seats[static_cast<std::size_t>(seat)];
    remote[static_cast<std::size_t>(seat)] =
        seats[static_cast<std::size_t>(seat)] == PlayerType::Human;
  }
  GameHost *players = nullptr;
  HostFrontEnd ui(game, local, remote, [&players](int seat) { return players->GivenAnswer(seat); });
  ExpertPlanner planner({.threads = EveryCore()});
  Context ctx{game, ui, gen, &planner};
  GameHost host(ctx, *code, *identity, remote);
  players = &host;
  std::optional<TurnClocks> clocks;
  if (options.turnClockSeconds) {
    clocks.emplace(ctx, host, std::chrono::seconds(*options.turnClockSeconds));
    // The players see the limit in the lobby before they are ready.
    LobbyInfo shown;
    shown.turnClockSeconds = *options.turnClockSeconds;
    host.SetLobbyInfo(shown);
  }
  if (auto error = host.Listen(QHostAddress::Any, static_cast<quint16>(*options.hostPort))) {
    std::fprintf(stderr, "kordanth-sim: %s\n", error->c_str());
    return 1;
  }
  // The players need the whole code, the host's fingerprint with the secret.
  std::fprintf(stderr, "kordanth-sim: join code %s\n",
               WholeJoinCode(*code, identity->Fingerprint().toStdString()).c_str());
  std::fprintf(stderr, "kordanth-sim: listening on port %u\n", static_cast<unsigned>(host.Port()));
  HeadlessHost headless(ctx, host, maxRounds, options.waitSeconds);
  if (clocks) {
    QObject::connect(&*clocks, &TurnClocks::turnEndedOnTime, [&](int seat, bool toComputer) {
      if (toComputer) {
        remote[static_cast<std::size_t>(seat)] = false;
        ui.SetRemote(remote);
      }
      headless.TurnEndedOnTime(seat, toComputer);
    });
  }
  return headless.Run();
}

} // namespace kordanth
