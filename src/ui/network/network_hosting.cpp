#include "ui/network/network_hosting.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

#include "net/game_host.h"
#include "net/host_front_end.h"
#include "net/join_code.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "ui/board/main_window.h"

namespace kordanth {

NetworkHosting::NetworkHosting(MainWindow &window, Context &ctx, HostFrontEnd &front)
    : ctx_(ctx), front_(front), awayBar_(new QWidget(&window)), awayText_(new QLabel(awayBar_)),
      joinText_(new QLabel(awayBar_)),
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
  awayBar_->hide();
  connect(takeOver_, &QPushButton::clicked, this, [this] {
    if (const auto seat = AwaySeat())
      emit takeOverChosen(*seat);
  });
}

const HostIdentity *NetworkHosting::Identity() {
  if (!identity_)
    identity_ = HostIdentity::InFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  return identity_ ? &*identity_ : nullptr;
}

std::optional<std::string> NetworkHosting::Listen(const std::array<bool, kSeats> &remote,
                                                  quint16 port, const std::string &code) {
  const HostIdentity *identity = Identity();
  if (!identity)
    return QCoreApplication::translate("NetworkHosting",
                                       "no key and certificate could be made for the host")
        .toStdString();
  auto *host = new GameHost(ctx_, code, *identity, remote, {}, this);
  if (auto error = host->Listen(QHostAddress::Any, port)) {
    delete host;
    return error;
  }
  host_ = host;
  remote_ = remote;
  joined_ = {};
  over_ = false;
  joinText_->setText(
      QCoreApplication::translate("NetworkHosting", "(port %1, code %2)")
          .arg(host_->Port())
          .arg(QString::fromStdString(WholeJoinCode(code, identity->Fingerprint().toStdString()))));
  connect(host_, &GameHost::ActionApplied, this, &NetworkHosting::actionApplied);
  connect(host_, &GameHost::SeatsChanged, this, &NetworkHosting::ShowAway);
  return std::nullopt;
}

void NetworkHosting::Begin() {
  front_.SetRemote(remote_);
  // The board's game may be in a remote seat's turn, whose hand shows.
  if (HumanTurnRunning(ctx_.game))
    front_.UpdateCardsLabel(ctx_.game.Loop.WaitingSeat);
  host_->Begin();
  ShowAway();
}

void NetworkHosting::Stop(const std::string &reason) {
  if (!host_)
    return;
  if (!over_)
    host_->SendGameOver(reason);
  host_->CloseAll();
  host_->disconnect(this);
  host_->Stop();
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
  remote_[static_cast<std::size_t>(seat)] = false;
  front_.SetRemote(remote_);
  host_->GiveUpSeat(seat);
}

std::optional<int> NetworkHosting::AwaySeat() const {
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
  if (!IsGameOver(game))
    return "no seat left in play can attack: the game ends";
  const int winner = game.Countries[0].Owner;
  return "Player " + std::to_string(winner + 1) + game.Players[winner].Symbol +
         " is the Ruler of the World";
}

} // namespace kordanth
