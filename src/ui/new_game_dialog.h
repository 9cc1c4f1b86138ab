// The New Game dialog: one coloured "Player #" label and one player-type list
// per seat, and OK.
#pragma once

#include <QDialog>

#include <array>

#include "model/game_state.h"

class QComboBox;
class QPushButton;

namespace kordanth {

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
