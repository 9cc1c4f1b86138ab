/*
 * The host's set-up dialog for a network game. Each seat gets a type list, and below the lists
 * come the port, the turn clock, the read-only join code with a Copy button, the host's name, an
 * optional "go on with the board's game" box and a problem line. OK runs Confirm, which keeps the
 * dialog open until the name passes and at least one seat is Remote. Afterwards choice() reads the
 * widgets into a HostChoice. While the box is checked, KeepBoard pins every seat to the board
 * game's type.
 */
#include "ui/network/host_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>

#include "net/plain_text.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/settings/join_settings.h"
#include "ui/widgets/ui_fonts.h"

namespace kordanth {

namespace {

constexpr double kDialogPoints = 9.75;
constexpr int kHighestPort = 65535;

// A list entry's index equals its PlayerType value; KeepBoard and choice() both convert between
// the two by a plain cast.
const int kHumanEntry = static_cast<int>(PlayerType::Human);

// Only the entries for which allowed holds can be chosen.
void AllowEntries(QComboBox *list, const std::function<bool(int)> &allowed) {
  // QComboBox keeps its entries in a QStandardItemModel by default; a disabled item stays in the
  // list but cannot be chosen.
  auto *entries = qobject_cast<QStandardItemModel *>(list->model());
  for (int entry = 0; entry < list->count(); ++entry)
    entries->item(entry)->setEnabled(allowed(entry));
}

} // namespace

HostDialog::HostDialog(const Game &game, bool gameUnderWay, int port, const JoinCode &code,
                       int turnClockMinutes, const QString &name, QWidget *parent)
    : QDialog(parent), game_(game), secret_(code.secret) {
  setObjectName(QStringLiteral("HostDialog"));
  setWindowTitle(QCoreApplication::translate("HostDialog", "Host Network Game"));
  setFont(SansFont(kDialogPoints));
  auto *grid = new QGridLayout(this);
  std::array<PlayerType, kSeats> types{};
  for (int seat = 0; seat < kSeats; ++seat)
    types[static_cast<std::size_t>(seat)] = game.Players[seat].PType;
  // The seat rows fill the first kSeats rows of the grid, so the other widgets start at row
  // kSeats.
  lists_ = AddSeatRows(this, grid, game, types, true);
  int row = kSeats;

  port_ = new QSpinBox(this);
  port_->setObjectName(QStringLiteral("PortBox"));
  // Port 0 cannot be chosen; the lowest port is 1.
  port_->setRange(1, kHighestPort);
  port_->setValue(port);
  grid->addWidget(new QLabel(QCoreApplication::translate("HostDialog", "Port:"), this), row, 0);
  grid->addWidget(port_, row++, 1);

  turnClock_ = new QComboBox(this);
  turnClock_->setObjectName(QStringLiteral("TurnClockList"));
  turnClock_->setToolTip(QCoreApplication::translate(
      "HostDialog", "How long each remote player's turn may take; when the time is up the turn "
                    "ends, and after three such turns in a row the computer takes the seat over"));
  // Each entry carries its minutes as item data; 0 is shown as Off.
  for (int minutes : kTurnClockMinutes) {
    turnClock_->addItem(minutes == 0
                            ? QCoreApplication::translate("HostDialog", "Off")
                            : QCoreApplication::translate("HostDialog", "%1 min").arg(minutes),
                        minutes);
  }
  // findData gives -1 for minutes that are not in the list, so the first entry is chosen instead:
  // 7, if not listed, gives index 0.
  turnClock_->setCurrentIndex(std::max(0, turnClock_->findData(turnClockMinutes)));
  grid->addWidget(new QLabel(QCoreApplication::translate("HostDialog", "Turn clock:"), this), row,
                  0);
  grid->addWidget(turnClock_, row++, 1);

  // The join code is shown as secret, then "-", then fingerprint; choice() hands back only the
  // secret.
  code_ = new QLineEdit(QString::fromStdString(code.secret + "-" + code.fingerprint), this);
  code_->setObjectName(QStringLiteral("JoinCode"));
  code_->setReadOnly(true);
  // The box is 16 pixels wider than the code's text, so the whole code shows at once.
  code_->setMinimumWidth(code_->fontMetrics().horizontalAdvance(code_->text()) + 16);
  copy_ = new QPushButton(QCoreApplication::translate("HostDialog", "Copy"), this);
  copy_->setObjectName(QStringLiteral("CopyButton"));
  // Without this, Enter could press Copy instead of OK once Copy has had focus.
  copy_->setAutoDefault(false);
  connect(copy_, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(code_->text()); });
  grid->addWidget(new QLabel(QCoreApplication::translate("HostDialog", "Join code:"), this), row,
                  0);
  grid->addWidget(code_, row, 1);
  grid->addWidget(copy_, row++, 2);

  name_ = new QLineEdit(name.isEmpty() ? DefaultPlayerName() : name, this);
  name_->setObjectName(QStringLiteral("PlayerName"));
  name_->setMaxLength(static_cast<int>(kMaxNameCharacters));
  grid->addWidget(new QLabel(QCoreApplication::translate("HostDialog", "Your name:"), this), row,
                  0);
  grid->addWidget(name_, row++, 1);

  auto *advice = new QLabel(
      QCoreApplication::translate("HostDialog", "Give the other players this machine's "
                                                "address, the port and the whole join code.\n"
                                                "The port must be open to them. The "
                                                "code lets their machines make sure "
                                                "they reach this one;\nthe game "
                                                "travels encrypted."),
      this);
  grid->addWidget(advice, row++, 0, 1, 3);

  // The box exists only when a game is under way; otherwise keepBoard_ stays null, and choice()
  // checks for that.
  if (gameUnderWay) {
    keepBoard_ = new QCheckBox(
        QCoreApplication::translate("HostDialog", "Go on with the game on the board"), this);
    keepBoard_->setObjectName(QStringLiteral("KeepBoard"));
    connect(keepBoard_, &QCheckBox::toggled, this, &HostDialog::KeepBoard);
    grid->addWidget(keepBoard_, row++, 0, 1, 3);
  }

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("Problem"));
  grid->addWidget(problem_, row++, 0, 1, 3);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("OKButton"));
  // OK goes through Confirm rather than straight to accept, so a bad name or a game with no Remote
  // seat keeps the dialog open.
  connect(ok_, &QPushButton::clicked, this, &HostDialog::Confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, row, 0, 1, 3);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

// Going on with the board's game keeps its seats: only a Human seat may be
// played from another machine instead.
void HostDialog::KeepBoard(bool keep) {
  for (int seat = 0; seat < kSeats; ++seat) {
    QComboBox *list = typeList(seat);
    const bool human = game_.Players[seat].PType == PlayerType::Human;
    // The board's own type is restored on each check. Unchecking does not bring back the entries
    // chosen before.
    if (keep)
      list->setCurrentIndex(static_cast<int>(game_.Players[seat].PType));
    // Checked, only Human seats stay changeable, and only to Human or Remote. Unchecked, every
    // list and entry is open again.
    list->setEnabled(!keep || human);
    AllowEntries(
        list, [keep](int entry) { return !keep || entry == kHumanEntry || entry == kRemoteEntry; });
  }
}

HostChoice HostDialog::choice() const {
  HostChoice chosen;
  for (int seat = 0; seat < kSeats; ++seat) {
    const int entry = typeList(seat)->currentIndex();
    const bool remote = entry == kRemoteEntry;
    chosen.remote[static_cast<std::size_t>(seat)] = remote;
    // A Remote seat is reported as a Human type with its remote flag set.
    chosen.types[static_cast<std::size_t>(seat)] =
        remote ? PlayerType::Human : static_cast<PlayerType>(entry);
  }
  chosen.port = static_cast<quint16>(port_->value());
  chosen.code = secret_;
  chosen.keepBoard = keepBoard_ != nullptr && keepBoard_->isChecked();
  chosen.turnClock = std::chrono::minutes(turnClock_->currentData().toInt());
  // The name is trimmed, as Confirm checked it.
  chosen.name = name_->text().trimmed().toStdString();
  return chosen;
}

// A game hosted with no Remote seat would be a game for this window alone.
void HostDialog::Confirm() {
  // The name is checked after trimming, so a name of only spaces fails here.
  if (NameProblem(name_->text().trimmed().toStdString())) {
    problem_->setText(QCoreApplication::translate(
                          "HostDialog", "Give a name of 1 to %1 letters, digits or signs.")
                          .arg(kMaxNameCharacters));
    return;
  }
  // The first Remote seat found is enough to accept; with none, the problem line asks for one.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (typeList(seat)->currentIndex() == kRemoteEntry) {
      accept();
      return;
    }
  }
  problem_->setText(
      QCoreApplication::translate("HostDialog", "Choose Remote for at least one seat."));
}

} // namespace kordanth
