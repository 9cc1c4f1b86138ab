// The New Game dialog: one coloured "Player #" label and one player-type list
// per seat, and OK.
#pragma once

#include <QDialog>

#include <array>

#include "model/game_state.h"

class QComboBox;
class QGridLayout;
class QPushButton;

namespace kordanth {

class OutlinedLabel;

// The seat rows of the New Game dialog, added to grid from row 0: one
// coloured "Player #" label and one type list per seat, each list at the type
// given (its index is the type's value). With remote every list ends with
// "Remote", at kRemoteEntry: a human seat played from another machine.
constexpr int kRemoteEntry = static_cast<int>(PlayerType::Expert) + 1;
// The coloured "Player #" label of seat, as the seat rows show it.
OutlinedLabel *SeatLabel(QWidget *owner, const Game &game, int seat);
// The words of a type list's entry: a type's name, or "Remote".
QString TypeEntryText(int entry);
std::array<QComboBox *, kSeats> AddSeatRows(QWidget *owner, QGridLayout *grid, const Game &game,
                                            const std::array<PlayerType, kSeats> &types,
                                            bool remote);

class NewGameDialog : public QDialog {
  Q_OBJECT
public:
  // How the dialog was left: OK with at least one seat playing, Escape, or
  // any other way of closing it (the seats then keep their types).
  enum class Outcome { Chosen, Cancelled, Closed };

  // The lists start at the types given; labels take the seats' colours and symbols.
  NewGameDialog(const Game &game, const std::array<PlayerType, kSeats> &types,
                QWidget *parent = nullptr);

  Outcome outcome() const { return outcome_; }
  // The types shown in the lists.
  std::array<PlayerType, kSeats> chosenTypes() const;
  QComboBox *typeList(int seat) const { return lists_[static_cast<std::size_t>(seat)]; }
  QPushButton *okButton() const { return okButton_; }

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void Confirm();

  std::array<QComboBox *, kSeats> lists_{};
  QPushButton *okButton_ = nullptr;
  Outcome outcome_ = Outcome::Closed;
};

} // namespace kordanth
