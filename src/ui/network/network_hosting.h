// Hosting a network game from the window: the GameHost that listens for the
// players of the remote seats, the seats it plays for them, and a bar in the
// status line that says whose player is away ("Waiting for Player N to come
// back") with a button to let the computer take that seat over. The session
// owns it, starts and stops it and keeps the game; this only talks to the
// players. A stopped host stays until the session ends, while its
// connections close in their own time.
#pragma once

#include <QObject>

#include <array>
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

class GameHost;
class HostFrontEnd;
class MainWindow;

// What the host chose: the seat types (a remote seat is a Human in the game),
// which seats are played from other machines, the port to listen on (0 for
// any free one), the join code's secret (made afresh when empty) and whether the game
// on the board goes on instead of a new one.
struct HostChoice {
  std::array<PlayerType, kSeats> types{};
  std::array<bool, kSeats> remote{};
  quint16 port = kDefaultNetworkPort;
  std::string code;
  bool keepBoard = false;
};

class NetworkHosting : public QObject {
  Q_OBJECT
public:
  // front takes the remote players' answers through GivenAnswer.
  NetworkHosting(MainWindow &window, Context &ctx, HostFrontEnd &front);

  // The host's key and certificate, kept in the program's data folder and
  // read or made the first time they are asked for; nothing when OpenSSL
  // cannot make them.
  const HostIdentity *Identity();
  // Listens on every address at port for the players of the remote seats,
  // who join with code's secret. Why it failed, with nothing changed, or
  // nothing.
  std::optional<std::string> Listen(const std::array<bool, kSeats> &remote, quint16 port,
                                    const std::string &code);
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

signals:
  // A remote player's click was applied to the game.
  void actionApplied();
  // The host wants the computer to play this seat from now on.
  void takeOverChosen(int seat);

private:
  // The first remote seat without its player, shown in the bar.
  void ShowAway();
  std::optional<int> AwaySeat() const;

  Context &ctx_;
  HostFrontEnd &front_;
  std::optional<HostIdentity> identity_;
  GameHost *host_ = nullptr;
  std::vector<GameHost *> stopped_;
  std::array<bool, kSeats> remote_{};
  std::array<bool, kSeats> joined_{};
  bool over_ = false;
  QWidget *awayBar_ = nullptr;
  QLabel *awayText_ = nullptr;
  QLabel *joinText_ = nullptr;
  QPushButton *takeOver_ = nullptr;
};

// The line the players get when the game on the board has ended.
std::string GameEndText(const Game &game);

} // namespace kordanth
