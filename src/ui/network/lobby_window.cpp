/*
 * Builds and refreshes the pre-game lobby window for the host, a seated player or a watcher. The
 * constructor lays out one grid row per seat through AddRow, then the watchers, options, status,
 * chat and the buttons its role calls for. Show stores a LobbyTable in table_ and redraws every
 * row, the watchers and options lines and the status; SetOwnSeat, SetStartAllowed and ShowProblem
 * touch only the status, the ready box and Start. User actions never edit table_: they only emit
 * moveChosen, seatChosen, readyChosen, startChosen or cancelled, and the next Show brings the
 * result.
 */
#include "ui/network/lobby_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/front_end.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/network/chat_panel.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/window_placement.h"

namespace kordanth {

namespace {

// The grid column of each widget in a seat's row, left to right.
enum Column { kSeatColumn, kTypeColumn, kNameColumn, kReadyColumn, kActionColumn };

// The type list's entry that names kind, as New Game would.
int TypeEntry(SeatKind kind) {
  // Local seats show as Human; Remote has no PlayerType and takes kRemoteEntry instead.
  switch (kind) {
  case SeatKind::None:
    return static_cast<int>(PlayerType::None);
  case SeatKind::Local:
    return static_cast<int>(PlayerType::Human);
  case SeatKind::Remote:
    return kRemoteEntry;
  case SeatKind::Hard:
    return static_cast<int>(PlayerType::Hard);
  case SeatKind::Medium:
    return static_cast<int>(PlayerType::Medium);
  case SeatKind::Dummy:
    return static_cast<int>(PlayerType::Dummy);
  case SeatKind::Expert:
    return static_cast<int>(PlayerType::Expert);
  }
  // A value outside the listed kinds shows as None.
  return static_cast<int>(PlayerType::None);
}

// Only Open counts as free; a Ready or Away seat is held by a player.
bool Free(const LobbySeat &seat) { return seat.state == SeatState::Open; }

QLabel *PlainLabel(QWidget *owner) {
  auto *label = new QLabel(owner);
  // Names come from other machines: shown as typed, never as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

} // namespace

LobbyWindow::LobbyWindow(const Game &game, LobbyRole role, QWidget *parent)
    : QWidget(parent, Qt::Window), game_(game), role_(role) {
  setObjectName(QStringLiteral("LobbyWindow"));
  setWindowTitle(
      QCoreApplication::translate("LobbyWindow", "%1 - Lobby").arg(QString::fromUtf8(kAppTitle)));
  auto *grid = new QGridLayout;
  // Each seat's grid row is its own index.
  for (int seat = 0; seat < kSeats; ++seat)
    AddRow(grid, seat);
  // The name column takes all spare width.
  grid->setColumnStretch(kNameColumn, 1);

  // Watcher names and the options' keys and values come from the table, so they are plain text
  // like the seat names.
  watchers_ = PlainLabel(this);
  watchers_->setObjectName(QStringLiteral("Watchers"));
  watchers_->setWordWrap(true);
  options_ = PlainLabel(this);
  options_->setObjectName(QStringLiteral("Options"));
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("LobbyStatus"));
  status_->setWordWrap(true);
  chat_ = new ChatPanel(this);

  auto *buttons = new QHBoxLayout;
  if (role_ == LobbyRole::Host) {
    start_ = new QPushButton(QCoreApplication::translate("LobbyWindow", "&Start Game"), this);
    start_->setObjectName(QStringLiteral("StartGame"));
    // Start stays off until SetStartAllowed(true), and ShowStatus keeps the ready box off until
    // SetOwnSeat gives a seat.
    start_->setEnabled(false);
    start_->setAutoDefault(false);
    connect(start_, &QPushButton::clicked, this, &LobbyWindow::startChosen);
    buttons->addWidget(start_);
  } else if (role_ == LobbyRole::Player) {
    readyBox_ = new QCheckBox(QCoreApplication::translate("LobbyWindow", "&Ready"), this);
    readyBox_->setObjectName(QStringLiteral("ReadyBox"));
    readyBox_->setEnabled(false);
    // clicked, not toggled: ShowStatus's setChecked does not emit it, so only the user's click
    // sends readyChosen.
    connect(readyBox_, &QCheckBox::clicked, this, &LobbyWindow::readyChosen);
    buttons->addWidget(readyBox_);
  }
  buttons->addStretch(1);
  cancel_ = new QPushButton(role_ == LobbyRole::Host
                                ? QCoreApplication::translate("LobbyWindow", "Cancel")
                                : QCoreApplication::translate("LobbyWindow", "&Leave"),
                            this);
  cancel_->setObjectName(QStringLiteral("CancelLobby"));
  cancel_->setAutoDefault(false);
  // Both Cancel and Leave close the window, which reaches closeEvent and emits cancelled.
  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(cancel_);

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(watchers_);
  layout->addWidget(options_);
  layout->addWidget(status_);
  layout->addWidget(chat_, 1);
  layout->addLayout(buttons);
  // Draws table_ as it stands, so every row, label and the status are set before the window first
  // shows.
  Show(table_);
  chat_->typingLine()->setFocus();
  // 80 pixels wider than the layout asks for, at its height.
  resize(sizeHint().width() + 80, sizeHint().height());
}

void LobbyWindow::AddRow(QGridLayout *grid, int seat) {
  // Index only casts, so seat must lie in 0..kSeats-1.
  Row &row = rows_[Index(seat)];
  row.seat = SeatLabel(this, game_, seat);
  row.type = new QLabel(this);
  row.type->setObjectName(QStringLiteral("SeatType_%1").arg(seat));
  row.name = PlainLabel(this);
  row.name->setObjectName(QStringLiteral("SeatName_%1").arg(seat));
  row.ready = new QLabel(this);
  row.ready->setObjectName(QStringLiteral("SeatReady_%1").arg(seat));
  grid->addWidget(row.seat, seat, kSeatColumn);
  grid->addWidget(row.type, seat, kTypeColumn);
  grid->addWidget(row.name, seat, kNameColumn);
  grid->addWidget(row.ready, seat, kReadyColumn);
  if (role_ == LobbyRole::Host) {
    row.move = new QComboBox(this);
    row.move->setObjectName(QStringLiteral("MoveTo_%1").arg(seat));
    row.move->setToolTip(QCoreApplication::translate(
        "LobbyWindow", "Place this player in another free remote seat"));
    // The target is read from the entry's data before the list goes back to its prompt, so the
    // list always shows "Move to..." again; the prompt, entry 0, emits nothing. Example: for seat
    // 2, picking "Player 4" reads data 3 and emits moveChosen(2, 3).
    connect(row.move, &QComboBox::activated, this, [this, seat](int entry) {
      const int to = rows_[Index(seat)].move->itemData(entry).toInt();
      rows_[Index(seat)].move->setCurrentIndex(0);
      if (entry > 0)
        emit moveChosen(seat, to);
    });
    grid->addWidget(row.move, seat, kActionColumn);
  } else if (role_ == LobbyRole::Player) {
    row.take = new QPushButton(QCoreApplication::translate("LobbyWindow", "Take Seat"), this);
    row.take->setObjectName(QStringLiteral("TakeSeat_%1").arg(seat));
    row.take->setAutoDefault(false);
    connect(row.take, &QPushButton::clicked, this, [this, seat] { emit seatChosen(seat); });
    grid->addWidget(row.take, seat, kActionColumn);
  }
}

// The table is copied, so later redraws from SetOwnSeat or ShowProblem use it.
void LobbyWindow::Show(const LobbyTable &table) {
  table_ = table;
  for (int seat = 0; seat < kSeats; ++seat)
    ShowRow(seat);
  QStringList watchers;
  for (const std::string &name : table_.watchers)
    watchers << QString::fromStdString(name);
  watchers_->setText(watchers.isEmpty()
                         ? QCoreApplication::translate("LobbyWindow", "Watching: nobody")
                         : QCoreApplication::translate("LobbyWindow", "Watching: %1")
                               .arg(watchers.join(QStringLiteral(", "))));
  QStringList options;
  // A clock of 0 or less shows as none; 120 shows "120 seconds". Each option follows on its own
  // line as "key: value".
  options << (table_.turnClockSeconds > 0
                  ? QCoreApplication::translate("LobbyWindow",
                                                "Turn clock: %1 seconds for a remote player's turn")
                        .arg(table_.turnClockSeconds)
                  : QCoreApplication::translate("LobbyWindow", "Turn clock: none"));
  for (const LobbyOption &option : table_.options)
    options << QStringLiteral("%1: %2").arg(QString::fromStdString(option.key),
                                            QString::fromStdString(option.value));
  options_->setText(options.join(QLatin1Char('\n')));
  ShowStatus();
}

void LobbyWindow::ShowRow(int seat) {
  const LobbySeat &shown = table_.seats[Index(seat)];
  const Row &row = rows_[Index(seat)];
  // seen hides rows of kind None; free depends on the state alone; taken, a Remote seat not Open,
  // is the only case whose player the host can move.
  const bool seen = shown.kind != SeatKind::None;
  const bool free = Free(shown);
  const bool taken = shown.kind == SeatKind::Remote && !free;
  row.seat->setVisible(seen);
  row.type->setVisible(seen);
  row.name->setVisible(seen);
  row.ready->setVisible(seen);
  row.type->setText(TypeEntryText(TypeEntry(shown.kind)));
  // A free seat shows "free" greyed out by disabling the label.
  row.name->setText(free ? QCoreApplication::translate("LobbyWindow", "free")
                         : QString::fromStdString(shown.name));
  row.name->setEnabled(!free);
  // Any state but Ready and Away, Open included, leaves the ready column empty.
  row.ready->setText(
      shown.state == SeatState::Ready  ? QCoreApplication::translate("LobbyWindow", "ready")
      : shown.state == SeatState::Away ? QCoreApplication::translate("LobbyWindow", "away")
                                       : QString());
  if (row.move != nullptr) {
    // Refilled on each redraw, since the free seats come from the latest table.
    FillMoveList(seat);
    row.move->setVisible(taken);
  }
  if (row.take != nullptr)
    row.take->setVisible(free);
}

void LobbyWindow::FillMoveList(int seat) {
  QComboBox *list = rows_[Index(seat)].move;
  list->clear();
  // Entry 0 carries -1; each other Open seat adds "Player n" carrying n - 1. Example: for seat 0
  // with seats 2 and 3 Open, the entries carry -1, 2 and 3. With only the prompt left the list is
  // disabled.
  list->addItem(QCoreApplication::translate("LobbyWindow", "Move to..."), -1);
  for (int to = 0; to < kSeats; ++to) {
    if (to != seat && Free(table_.seats[Index(to)]))
      list->addItem(QCoreApplication::translate("LobbyWindow", "Player %1").arg(to + 1), to);
  }
  list->setEnabled(list->count() > 1);
}

void LobbyWindow::SetOwnSeat(int seat) {
  // The status and the ready box depend on the own seat, so they are redrawn at once.
  ownSeat_ = seat;
  ShowStatus();
}

void LobbyWindow::ShowStatus() {
  if (role_ == LobbyRole::Host) {
    // The host's text follows Start's enabled state, which SetStartAllowed sets before calling
    // this.
    status_->setText(start_->isEnabled()
                         ? QCoreApplication::translate(
                               "LobbyWindow", "Every player is ready: start when you like.")
                         : QCoreApplication::translate(
                               "LobbyWindow", "Waiting for every remote seat to be taken and "
                                              "its player ready."));
    return;
  }
  if (role_ == LobbyRole::Watcher) {
    status_->setText(QCoreApplication::translate(
        "LobbyWindow", "You are watching. The game shows once the host starts it."));
    return;
  }
  // With ownSeat_ at 0 or more it must index table_.seats; the box is checked only when the table
  // says Ready, so an unconfirmed click is undone at the next redraw.
  const bool seated = ownSeat_ >= 0;
  const bool ready = seated && table_.seats[Index(ownSeat_)].state == SeatState::Ready;
  readyBox_->setEnabled(seated);
  readyBox_->setChecked(ready);
  if (!seated)
    status_->setText(QCoreApplication::translate("LobbyWindow", "Take a free seat."));
  else if (ready)
    status_->setText(QCoreApplication::translate(
                         "LobbyWindow", "You sit at Player %1 and are ready; the host starts the "
                                        "game.")
                         .arg(ownSeat_ + 1));
  else
    status_->setText(QCoreApplication::translate(
                         "LobbyWindow", "You sit at Player %1. Mark yourself ready; the host "
                                        "starts the game.")
                         .arg(ownSeat_ + 1));
}

void LobbyWindow::SetStartAllowed(bool allowed) {
  // Only the host's window has Start; any other window ignores this.
  if (start_ == nullptr)
    return;
  start_->setEnabled(allowed);
  ShowStatus();
}

// The ready box goes back to what the host last said.
void LobbyWindow::ShowProblem(const QString &problem) {
  // ShowStatus first resets the status and the ready box; the problem then replaces the status
  // text until the next redraw.
  ShowStatus();
  status_->setText(problem);
}

void LobbyWindow::Dismiss() {
  // Set before close, so closeEvent does not emit cancelled.
  dismissed_ = true;
  close();
}

void LobbyWindow::showEvent(QShowEvent *event) {
  // Placed on the first show only; later shows keep where the user moved it.
  if (!placed_)
    Place();
  placed_ = true;
  QWidget::showEvent(event);
}

void LobbyWindow::Place() {
  // The main window is the parent's top-level window; with no parent the window's own screen is
  // used.
  const QWidget *main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const QRect available = (main != nullptr ? main->screen() : screen())->availableGeometry();
  const QRect over = main != nullptr && main->isVisible() ? main->frameGeometry() : available;
  // The frame rectangle is the client size grown by the frame margins, so the centring and the fit
  // to the screen use the outer size; the client size is then taken back from the placed frame.
  QRect frame(QPoint(), size().grownBy(FrameMargins(*this)));
  frame.moveCenter(over.center());
  const QRect placed = FrameInside(frame, available);
  resize(placed.marginsRemoved(FrameMargins(*this)).size());
  move(placed.topLeft());
}

void LobbyWindow::closeEvent(QCloseEvent *event) {
  // cancelled goes out at most once, whether from Cancel, Leave or the title bar, and not at all
  // after Dismiss.
  if (!dismissed_) {
    dismissed_ = true;
    emit cancelled();
  }
  QWidget::closeEvent(event);
}

} // namespace kordanth
