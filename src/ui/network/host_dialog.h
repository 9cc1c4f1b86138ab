// The Host Network Game dialog: the seats of the New Game dialog, where each
// list also offers "Remote" (a human seat played from another machine), the
// port to listen on, the whole join code to give the other players (its
// secret and the fingerprint of this host's certificate; selectable, with a
// Copy button) and, while a game is under way, "Go on with the game on
// the board", which keeps that game and lets only its Human seats become
// Remote, and the turn clock: Off, or the minutes each remote turn may take.
// The host's player goes by the name in "Your name", as a joining player
// does. OK needs at least one Remote seat and a name.
#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "model/game_state.h"
#include "net/join_code.h"
#include "ui/network/network_hosting.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kordanth {

class HostDialog : public QDialog {
  Q_OBJECT
public:
  // The lists start at the seats' types; gameUnderWay offers going on with
  // the board's game; turnClockMinutes (one of kTurnClockMinutes) is chosen
  // at first; name is the name kept (the default one when empty).
  HostDialog(const Game &game, bool gameUnderWay, int port, const JoinCode &code,
             int turnClockMinutes = 0, const QString &name = {}, QWidget *parent = nullptr);

  // The seats, port, the code's secret and board as shown.
  HostChoice choice() const;

  QComboBox *typeList(int seat) const { return lists_[static_cast<std::size_t>(seat)]; }
  QSpinBox *portBox() const { return port_; }
  QComboBox *turnClockList() const { return turnClock_; }
  QLineEdit *codeField() const { return code_; }
  QPushButton *copyButton() const { return copy_; }
  QLineEdit *nameEdit() const { return name_; }
  // Nothing when no game is under way.
  QCheckBox *keepBoardBox() const { return keepBoard_; }
  QLabel *problem() const { return problem_; }
  QPushButton *okButton() const { return ok_; }

private:
  void KeepBoard(bool keep);
  void Confirm();

  const Game &game_;
  std::string secret_;
  std::array<QComboBox *, kSeats> lists_{};
  QSpinBox *port_ = nullptr;
  QComboBox *turnClock_ = nullptr;
  QLineEdit *code_ = nullptr;
  QPushButton *copy_ = nullptr;
  QLineEdit *name_ = nullptr;
  QCheckBox *keepBoard_ = nullptr;
  QLabel *problem_ = nullptr;
  QPushButton *ok_ = nullptr;
};

} // namespace kordanth
