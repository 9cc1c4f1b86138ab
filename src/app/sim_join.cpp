// The headless client: plays the seat the host gives with the plain computer
// player, reading the game from every state the host sends, and answers each
// question with its first button, as the silent front end does. In the lobby
// it is ready at once; as a watcher it only follows the game.
#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>
#include <memory>

#include "app/sim_network.h"
#include "net/game_client.h"
#include "net/remote_action.h"
#include "net/simple_policy.h"
#include "net/state_hash.h"
#include "storage/saved_game.h"

namespace kordanth {

namespace {

class HeadlessClient {
public:
  HeadlessClient(const Game &base, int waitSeconds) : base_(base), waitSeconds_(waitSeconds) {
    client_.onMessage = [this](const HostMessage &message) {
      std::visit([this](const auto &each) { On(each); }, message);
    };
    client_.onClosed = [this](const std::string &why) { Fail(why); };
  }

  int Run(const std::string &hostPort, const JoinRequest &join) {
    client_.Join(QUrl(QString::fromStdString("wss://" + hostPort)), join,
                 {.silence = std::chrono::seconds(waitSeconds_)});
    events_.exec();
    return status_;
  }

private:
  void On(const SeatGiven &given) { seat_ = given.seat; }
  void On(const Watching &) {}
  // Ready whenever the lobby shows this player's seat not ready yet.
  void On(const LobbyTable &table) {
    if (seat_ < 0 || !state_.empty())
      return;
    if (table.seats[static_cast<std::size_t>(seat_)].state == SeatState::Seated)
      client_.Send(ReadyMark{true});
  }
  void On(const ChatHeard &) {}
  void On(const TurnClock &) {}
  void On(const GameSnapshot &snapshot) {
    SavedGameReading reading = ParseSavedGame(snapshot.savedGame, base_);
    if (const auto *refusal = std::get_if<std::string>(&reading)) {
      Fail("the host sent a game that cannot be read: " + *refusal);
      return;
    }
    state_ = snapshot.savedGame;
    const Game &game = std::get<SavedGameContent>(reading).game;
    if (client_.IsWatching() || !SeatsTurnWaits(game, seat_))
      return;
    // A new turn is one that begins after another number of turns played.
    if (game.Loop.TurnsPlayed != turn_) {
      turn_ = game.Loop.TurnsPlayed;
      clicks_ = 0;
    }
    client_.Send(SimpleNextAction(game, seat_, clicks_++));
  }
  void On(const QuestionAsked &question) {
    client_.Send(QuestionAnswer{FirstButton(question.buttons)});
  }
  void On(const ActionDenied &denied) {
    std::fprintf(stderr, "kordanth-sim: the host refused a click: %s\n", denied.reason.c_str());
  }
  void On(const SeatAway &) {}
  void On(const Refused &refused) { Fail(refused.reason); }
  void On(const GameEnded &ended) {
    std::fputs((ended.result + "\n" + StateHashLine(state_)).c_str(), stdout);
    std::fflush(stdout);
    status_ = 0;
    done_ = true;
    client_.Close();
    events_.quit();
  }

  void Fail(const std::string &why) {
    if (done_)
      return;
    done_ = true;
    std::fprintf(stderr, "kordanth-sim: %s\n", why.c_str());
    client_.Close();
    events_.quit();
  }

  const Game &base_;
  GameClient client_;
  const int waitSeconds_;
  QEventLoop events_;
  std::string state_;
  int seat_ = -1;
  int turn_ = -1;
  int clicks_ = 0;
  int status_ = 1;
  bool done_ = false;
};

} // namespace

int JoinNetworkGame(const Game &base, const NetworkOptions &options) {
  int argc = 1;
  char name[] = "kordanth-sim";
  char *argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  const JoinRequest join{*options.code, options.watch ? JoinMode::Watch : JoinMode::Play,
                         options.name};
  return HeadlessClient(base, options.waitSeconds).Run(*options.join, join);
}

} // namespace kordanth
