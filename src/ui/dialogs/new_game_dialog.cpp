/*
 * Builds the new-game dialog: one row per seat, with a label in the seat's colour and a list of
 * player types preselected from the types given, and an OK button below the rows. Each list's
 * index is the PlayerType value, which is how the types are set going in and read back out. OK
 * closes the dialog only when at least one seat holds an active type. Escape records the outcome
 * as cancelled and then leaves the closing to QDialog.
 */
#include "ui/dialogs/new_game_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <iterator>

#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/seat_colours.h"
#include "ui/widgets/ui_fonts.h"

namespace kordanth {

namespace {

// In PlayerType order: the list index is the type's value.
const char *const kTypeEntries[] = {
    QT_TRANSLATE_NOOP("NewGameDialog", "None"),  QT_TRANSLATE_NOOP("NewGameDialog", "Human"),
    QT_TRANSLATE_NOOP("NewGameDialog", "Hard"),  QT_TRANSLATE_NOOP("NewGameDialog", "Medium"),
    QT_TRANSLATE_NOOP("NewGameDialog", "Dummy"), QT_TRANSLATE_NOOP("NewGameDialog", "Expert")};
// Remote goes at index kRemoteEntry, straight after the six types, so every list index stays equal
// to a type's value.
static_assert(std::size(kTypeEntries) == kRemoteEntry);

constexpr double kDialogPoints = 9.75;

} // namespace

// The seat is numbered from one in the text. For seat 0 with symbol S the label reads "Player #1S
// :", and it is named "Label1_0".
OutlinedLabel *SeatLabel(QWidget *owner, const Game &game, int seat) {
  auto *label = new OutlinedLabel(owner);
  label->setObjectName(QStringLiteral("Label1_%1").arg(seat));
  label->setFont(SansFont(kDialogPoints, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setText(QCoreApplication::translate("NewGameDialog", "Player #%1%2 :")
                     .arg(seat + 1)
                     .arg(QString::fromStdString(game.Players[seat].Symbol)));
  label->setTextColor(SeatColour(game, seat));
  return label;
}

// Only entry kRemoteEntry is read as Remote. Every other entry is looked up in kTypeEntries, so it
// must lie below kRemoteEntry.
QString TypeEntryText(int entry) {
  return entry == kRemoteEntry
             ? QCoreApplication::translate("NewGameDialog", "Remote")
             : QCoreApplication::translate("NewGameDialog",
                                           kTypeEntries[static_cast<std::size_t>(entry)]);
}

std::array<QComboBox *, kSeats> AddSeatRows(QWidget *owner, QGridLayout *grid, const Game &game,
                                            const std::array<PlayerType, kSeats> &types,
                                            bool remote) {
  std::array<QComboBox *, kSeats> lists{};
  for (int seat = 0; seat < kSeats; ++seat) {
    OutlinedLabel *label = SeatLabel(owner, game, seat);

    auto *list = new QComboBox(owner);
    list->setObjectName(QStringLiteral("ComboPlay_%1").arg(seat));
    // With remote false the entries run from 0 to kRemoteEntry - 1, which is the six types without
    // Remote.
    for (int entry = 0; entry <= (remote ? kRemoteEntry : kRemoteEntry - 1); ++entry)
      list->addItem(TypeEntryText(entry));
    // The type's value is used as the index, which holds because the entries follow PlayerType
    // order.
    list->setCurrentIndex(static_cast<int>(types[static_cast<std::size_t>(seat)]));
    lists[static_cast<std::size_t>(seat)] = list;

    grid->addWidget(label, seat, 0);
    grid->addWidget(list, seat, 1);
  }
  return lists;
}

NewGameDialog::NewGameDialog(const Game &game, const std::array<PlayerType, kSeats> &types,
                             QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("NewGameDialog"));
  setWindowTitle(QCoreApplication::translate("NewGameDialog", "New Game"));
  setFont(SansFont(kDialogPoints));
  auto *grid = new QGridLayout(this);
  // Remote is never offered, because this dialog always passes false.
  lists_ = AddSeatRows(this, grid, game, types, false);
  okButton_ = new QPushButton(QCoreApplication::translate("NewGameDialog", "OK"), this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  // As the default button, OK is pressed by Enter.
  okButton_->setDefault(true);
  grid->addWidget(okButton_, kSeats, 0, 1, 2, Qt::AlignHCenter);
  // The dialog takes its layout's size and cannot be resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  connect(okButton_, &QPushButton::clicked, this, &NewGameDialog::Confirm);
}

std::array<PlayerType, kSeats> NewGameDialog::chosenTypes() const {
  std::array<PlayerType, kSeats> types{};
  for (std::size_t seat = 0; seat < types.size(); ++seat) {
    // This is the reverse of the index set in AddSeatRows: index 3 reads back as the type whose
    // value is 3.
    types[seat] = static_cast<PlayerType>(lists_[seat]->currentIndex());
  }
  return types;
}

// A table with every seat empty is refused: the dialog stays open.
void NewGameDialog::Confirm() {
  const auto types = chosenTypes();
  for (PlayerType type : types) {
    // The first active seat found is enough. If none is found, outcome_ is left unchanged and the
    // dialog stays open.
    if (IsActive(type)) {
      outcome_ = Outcome::Chosen;
      accept();
      return;
    }
  }
}

void NewGameDialog::keyPressEvent(QKeyEvent *event) {
  // Only Escape sets an outcome here; every key still goes on to QDialog's own handling.
  if (event->key() == Qt::Key_Escape)
    outcome_ = Outcome::Cancelled;
  QDialog::keyPressEvent(event);
}

} // namespace kordanth
