// Hosting a network game from the window: the GameHost that listens for the
// players of the remote seats, the seats it plays for them, the lobby window
// where they gather before the game begins, the chat docked beside the
// board, and a bar in the status line that says whose player is away
// ("Waiting for Player N to come back") with a button to let the computer
// take that seat over. The session owns it, starts and stops it and keeps
// the game; this only talks to the players. A stopped host stays until the
// session ends, while its connections close in their own time.
#pragma once

#include <QObject>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/front_end.h"
#include "net/host_identity.h"
#include "net/net_message.h"
#include "ui/settings/window_settings.h"

class QLabel;
class QPushButton;
class QWidget;

namespace kordanth {

class ChatPanel;
class GameHost;
class LobbyWindow;
class HostFrontEnd;
class MainWindow;
class TurnClocks;
class TurnCountdown;

// What the host chose: the seat types (a remote seat is a Human in the game),
// which seats are played from other machines, the port to listen on (0 for
// any free one), the join code's secret (made afresh when empty), whether
// the game on the board goes on instead of a new one, the limit on each
// remote turn (zero for none) and the host's player's name.
struct HostChoice {
  std::array<PlayerType, kSeats> types{};
  std::array<bool, kSeats> remote{};
  quint16 port = kDefaultNetworkPort;
  std::string code;
  bool keepBoard = false;
  std::chrono::seconds turnClock{0};
  std::string name = "Player";
};

class NetworkHosting : public QObject {
  Q_OBJECT
public:
  // front takes the remote players' answers through GivenAnswer.
  NetworkHosting(MainWindow &window, Context &ctx, HostFrontEnd &front);
  ~NetworkHosting() override;

  // The host's key and certificate, kept in the program's data folder and
  // read or made the first time they are asked for; nothing when OpenSSL
  // cannot make them.
  const HostIdentity *Identity();
  // Listens on every address at port for the players of the remote seats,
  // who join with code's secret; name is the host's player's, in the lobby
  // and the chat; turnClock limits each remote turn, zero for no limit. Why
  // it failed, with nothing changed, or nothing.
  std::optional<std::string> Listen(const std::array<bool, kSeats> &remote, quint16 port,
                                    const std::string &code, const std::string &name,
                                    std::chrono::milliseconds turnClock = {});
  // Shows the lobby window of the players gathering, until the game begins
  // or the hosting ends; raised when it is already open.
  void OpenLobby();
  // The seats' types on the board changed: the lobby shows them.
  void SendLobby();
  // The game as it now stands is the one the players play.
  void Begin();
  // Tells every player why, closes every connection and listens no more.
  void Stop(const std::string &reason);

  bool Active() const { return host_ != nullptr; }
  bool Remote(int seat) const;
  std::optional<quint16> Port() const;
  // The game as it stands, to every player; once it has ended, the result
  // line follows, once.
  void SendState();
  // The answer seat's player gave to the question the rules put now, while
  // that player's click is applied; nothing when the host answers.
  std::optional<Answer> GivenAnswer(int seat);
  // The seat is played on this machine from now on; a click of its player
  // held for an answer is dropped.
  void GiveUpSeat(int seat);

  QWidget *awayBar() const { return awayBar_; }
  QLabel *awayText() const { return awayText_; }
  // The port and the join code, beside the waiting text.
  QLabel *joinText() const { return joinText_; }
  QPushButton *takeOverButton() const { return takeOver_; }
  // The clock of the remote turn under way, in the status line.
  TurnCountdown *turnCountdown() const { return countdown_; }
  // Nothing while no lobby is open.
  LobbyWindow *lobby() const { return lobby_; }
  // The chat beside the board, shown once the game has begun.
  ChatPanel *chat() const { return chat_; }

signals:
  // The lobby's Start Game was pressed, with every remote seat ready.
  void startChosen();
  // The lobby was closed or cancelled before the game began.
  void lobbyCancelled();
  // A remote player's click was applied to the game.
  void actionApplied();
  // The host wants the computer to play this seat from now on.
  void takeOverChosen(int seat);
  // The turn of seat ran out and has been ended; toComputer: its player
  // missed too many in a row, and the computer is to play the seat.
  void turnRanOut(int seat, bool toComputer);

private:
  // The clock of the remote turn under way, if any, in the status line.
  void ShowClock();
  // The first remote seat without its player, shown in the bar.
  void ShowAway();
  std::optional<int> AwaySeat() const;
  void ShowLobby();
  void CloseLobby();
  // The host's player says text.
  void Say(const QString &text);
  void Heard(const ChatHeard &line);

  MainWindow &window_;
  Context &ctx_;
  HostFrontEnd &front_;
  std::optional<HostIdentity> identity_;
  GameHost *host_ = nullptr;
  std::unique_ptr<TurnClocks> clocks_; // with host_, when its turns are limited
  std::vector<GameHost *> stopped_;
  std::array<bool, kSeats> remote_{};
  std::array<bool, kSeats> joined_{};
  bool over_ = false;
  QWidget *awayBar_ = nullptr;
  QLabel *awayText_ = nullptr;
  QLabel *joinText_ = nullptr;
  QPushButton *takeOver_ = nullptr;
  TurnCountdown *countdown_ = nullptr;
  ChatPanel *chat_ = nullptr;
  LobbyWindow *lobby_ = nullptr;
  std::string name_;
};

// The line the players get when the game on the board has ended.
std::string GameEndText(const Game &game);

} // namespace kordanth
