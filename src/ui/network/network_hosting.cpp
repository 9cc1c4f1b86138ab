/*
 * Ties a GameHost to the main window while this machine hosts a network game. Listen makes the
 * host from the seat choice, port, secret and name, sets the join text and the optional turn
 * clocks, and routes the host's signals here; OpenLobby shows the host's lobby, fed by ShowLobby;
 * Begin closes it and starts play; SendState, GivenAnswer and GiveUpSeat serve the running game;
 * Stop ends it all. A null host_ means no hosting, and most methods then return at once. The away
 * bar, the countdown and the chat dock stay for the next host.
 */
#include "ui/network/network_hosting.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

#include "net/game_host.h"
#include "net/host_front_end.h"
#include "net/join_code.h"
#include "net/turn_clock.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "ui/board/main_window.h"
#include "ui/network/chat_panel.h"
#include "ui/network/lobby_window.h"
#include "ui/network/turn_countdown.h"

namespace kordanth {

NetworkHosting::NetworkHosting(MainWindow &window, Context &ctx, HostFrontEnd &front)
    : window_(window), ctx_(ctx), front_(front), awayBar_(new QWidget(&window)),
      awayText_(new QLabel(awayBar_)), joinText_(new QLabel(awayBar_)),
      takeOver_(new QPushButton(
          QCoreApplication::translate("NetworkHosting", "Computer Takes Over"), awayBar_)) {
  awayBar_->setObjectName(QStringLiteral("AwayBar"));
  awayText_->setObjectName(QStringLiteral("AwayText"));
  // What the players who are still to come need, to copy from.
  joinText_->setObjectName(QStringLiteral("JoinText"));
  joinText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  takeOver_->setObjectName(QStringLiteral("TakeOverButton"));
  takeOver_->setToolTip(QCoreApplication::translate(
      "NetworkHosting", "A Hard computer player plays this seat from now on"));
  auto *row = new QHBoxLayout(awayBar_);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(awayText_);
  row->addWidget(joinText_);
  row->addWidget(takeOver_);
  window.statusBar()->addPermanentWidget(awayBar_);
  // Hidden until ShowAway finds a remote seat that is not connected.
  awayBar_->hide();
  countdown_ = new TurnCountdown(&window);
  window.statusBar()->addPermanentWidget(countdown_);
  // The seat is looked up at click time, so it is the one away now, not when the bar was shown.
  connect(takeOver_, &QPushButton::clicked, this, [this] {
    if (const auto seat = AwaySeat())
      emit takeOverChosen(*seat);
  });
  chat_ = AddChatDock(window);
  connect(chat_, &ChatPanel::lineTyped, this, &NetworkHosting::Say);
}

// The lobby is a child of the main window, so it is deleted here explicitly with this object.
NetworkHosting::~NetworkHosting() { delete lobby_; }

const HostIdentity *NetworkHosting::Identity() {
  // Made once and cached; a failure leaves identity_ empty, so the next call tries again.
  if (!identity_)
    identity_ = HostIdentity::InFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  return identity_ ? &*identity_ : nullptr;
}

std::optional<std::string> NetworkHosting::Listen(const std::array<bool, kSeats> &remote,
                                                  quint16 port, const std::string &code,
                                                  const std::string &name,
                                                  std::chrono::milliseconds turnClock) {
  const HostIdentity *identity = Identity();
  if (!identity)
    return QCoreApplication::translate("NetworkHosting",
                                       "no key and certificate could be made for the host")
        .toStdString();
  // On a Listen error the new host is deleted and host_ and the other state are left as they were.
  auto *host = new GameHost(ctx_, code, *identity, remote, {}, this);
  if (auto error = host->Listen(QHostAddress::Any, port)) {
    delete host;
    return error;
  }
  host_ = host;
  name_ = name;
  // The lobby shows the host's name and the turn clock among its options.
  LobbyInfo info;
  info.hostName = name;
  // duration_cast truncates: 90000 ms gives 90 seconds, 1500 ms gives 1.
  info.turnClockSeconds =
      static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(turnClock).count());
  host_->SetLobbyInfo(info);
  chat_->Clear();
  remote_ = remote;
  // No seat has connected to this host yet, so the away text says "join" rather than "come back".
  joined_ = {};
  over_ = false;
  // The whole join code joins the secret with the fingerprint of this host's certificate.
  joinText_->setText(
      QCoreApplication::translate("NetworkHosting", "(port %1, code %2)")
          .arg(host_->Port())
          .arg(QString::fromStdString(WholeJoinCode(code, identity->Fingerprint().toStdString()))));
  connect(host_, &GameHost::ActionApplied, this, &NetworkHosting::actionApplied);
  connect(host_, &GameHost::SeatsChanged, this, &NetworkHosting::ShowAway);
  connect(host_, &GameHost::LobbyChanged, this, &NetworkHosting::ShowLobby);
  connect(host_, &GameHost::ChatReceived, this, &NetworkHosting::Heard);
  // With a zero clock no TurnClocks is made, and ShowClock then halts the countdown.
  if (turnClock.count() > 0) {
    clocks_ = std::make_unique<TurnClocks>(ctx_, *host_, turnClock);
    connect(clocks_.get(), &TurnClocks::turnEndedOnTime, this, &NetworkHosting::turnRanOut);
  }
  return std::nullopt;
}

void NetworkHosting::OpenLobby() {
  // No lobby without a host or once the game has begun.
  if (!host_ || host_->Begun())
    return;
  // Made once and reused on later opens until CloseLobby.
  if (lobby_ == nullptr) {
    lobby_ = new LobbyWindow(ctx_.game, LobbyRole::Host, &window_);
    connect(lobby_, &LobbyWindow::moveChosen, this, [this](int from, int to) {
      if (const auto problem = host_->PlaceInSeat(from, to))
        lobby_->ShowProblem(QString::fromStdString(*problem));
    });
    connect(lobby_, &LobbyWindow::startChosen, this, [this] {
      // AllReady is checked again at the click, as the table may have changed since Start was
      // enabled.
      if (host_ && host_->AllReady())
        emit startChosen();
    });
    connect(lobby_, &LobbyWindow::cancelled, this, &NetworkHosting::lobbyCancelled);
    connect(lobby_->chat(), &ChatPanel::lineTyped, this, &NetworkHosting::Say);
    ShowLobby();
  }
  lobby_->show();
  lobby_->raise();
  lobby_->activateWindow();
}

void NetworkHosting::SendLobby() {
  if (!host_)
    return;
  host_->SendLobby();
  ShowLobby();
}

void NetworkHosting::ShowLobby() {
  if (lobby_ == nullptr || !host_)
    return;
  lobby_->Show(host_->Lobby());
  lobby_->SetStartAllowed(host_->AllReady());
}

void NetworkHosting::CloseLobby() {
  if (lobby_ == nullptr)
    return;
  // Dismiss keeps the close from emitting lobbyCancelled; deleteLater defers the deletion past any
  // lobby signal still being handled.
  lobby_->Dismiss();
  lobby_->deleteLater();
  lobby_ = nullptr;
}

void NetworkHosting::Say(const QString &text) {
  if (!host_)
    return;
  // A refused line gets its reason as a hint in the dock and, if open, in the lobby's chat.
  if (const auto problem = host_->SendChat(name_, text.toStdString())) {
    const QString hint = QString::fromStdString(*problem);
    chat_->ShowHint(hint);
    if (lobby_ != nullptr)
      lobby_->chat()->ShowHint(hint);
  }
}

void NetworkHosting::Heard(const ChatHeard &line) {
  const QString name = QString::fromStdString(line.name);
  const QString text = QString::fromStdString(line.text);
  chat_->AddLine(name, text);
  if (lobby_ != nullptr)
    lobby_->chat()->AddLine(name, text);
}

void NetworkHosting::Begin() {
  // The lobby closes and the front end learns the remote seats before the host begins, then the
  // clock and away bar follow the begun game.
  CloseLobby();
  ChatDock(*chat_)->show();
  front_.SetRemote(remote_);
  // The board's game may be in a remote seat's turn, whose hand shows.
  if (HumanTurnRunning(ctx_.game))
    front_.UpdateCardsLabel(ctx_.game.Loop.WaitingSeat);
  host_->Begin();
  ShowClock();
  ShowAway();
}

void NetworkHosting::Stop(const std::string &reason) {
  if (!host_)
    return;
  // The players in the lobby have no game to end: the connection closes.
  if (!over_ && host_->Begun())
    host_->SendGameOver(reason);
  clocks_.reset();
  countdown_->Halt();
  host_->CloseAll();
  // Drops every connection from the host to this object, so no late signal reaches ShowAway,
  // ShowLobby or Heard.
  host_->disconnect(this);
  CloseLobby();
  ChatDock(*chat_)->hide();
  host_->Stop();
  // The stopped host is kept in stopped_, not deleted; with host_ null, Remote, Port and AwaySeat
  // report no hosting.
  stopped_.push_back(host_);
  host_ = nullptr;
  remote_ = {};
  front_.SetRemote(remote_);
  ShowAway();
}

bool NetworkHosting::Remote(int seat) const {
  return host_ != nullptr && remote_[static_cast<std::size_t>(seat)];
}

std::optional<quint16> NetworkHosting::Port() const {
  if (!host_)
    return std::nullopt;
  return host_->Port();
}

void NetworkHosting::SendState() {
  // A turn that has just ended is no place to read a game from: the round
  // loop goes on first, and the turn it plays sends the state.
  if (!host_ || over_ || HumanTurnEnded(ctx_.game))
    return;
  host_->SendState();
  ShowClock();
  // A loop no longer running after this state means the game has ended.
  if (!ctx_.game.Loop.Running) {
    over_ = true;
    host_->SendGameOver(GameEndText(ctx_.game));
    ShowAway();
  }
}

std::optional<Answer> NetworkHosting::GivenAnswer(int seat) {
  return host_ ? host_->GivenAnswer(seat) : std::nullopt;
}

void NetworkHosting::GiveUpSeat(int seat) {
  if (!host_)
    return;
  // The seat stops being remote for the front end before the host is told.
  remote_[static_cast<std::size_t>(seat)] = false;
  front_.SetRemote(remote_);
  host_->GiveUpSeat(seat);
}

void NetworkHosting::ShowClock() {
  const std::optional<TurnClock> clock = clocks_ ? clocks_->Follow() : std::nullopt;
  if (clock)
    countdown_->Run(clock->seconds, clock->seat);
  else
    countdown_->Halt();
}

std::optional<int> NetworkHosting::AwaySeat() const {
  // The lowest remote seat not connected. Example: seats 0 and 1 remote, 0 connected, 1 not: gives
  // 1.
  if (!host_ || over_)
    return std::nullopt;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (remote_[static_cast<std::size_t>(seat)] && !host_->Connected(seat))
      return seat;
  }
  return std::nullopt;
}

void NetworkHosting::ShowAway() {
  if (host_) {
    // joined_ only grows, so a seat that once connected reads "come back" after it drops.
    for (int seat = 0; seat < kSeats; ++seat)
      joined_[static_cast<std::size_t>(seat)] |= host_->Connected(seat);
  }
  const std::optional<int> away = AwaySeat();
  if (!away) {
    awayBar_->hide();
    return;
  }
  const int number = *away + 1;
  awayText_->setText(
      joined_[static_cast<std::size_t>(*away)]
          ? QCoreApplication::translate("NetworkHosting", "Waiting for Player %1 to come back")
                .arg(number)
          : QCoreApplication::translate("NetworkHosting", "Waiting for Player %1 to join")
                .arg(number));
  awayBar_->show();
}

std::string GameEndText(const Game &game) {
  // When IsGameOver holds, the owner of the first country is named. Example: owner 2 gives "Player
  // 3" followed by that player's symbol.
  if (!IsGameOver(game))
    return "no seat left in play can attack: the game ends";
  const int winner = game.Countries[0].Owner;
  return "Player " + std::to_string(winner + 1) + game.Players[winner].Symbol +
         " is the Ruler of the World";
}

} // namespace kordanth
