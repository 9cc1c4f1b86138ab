// The game log: every turn of the game in words, newest at the bottom, in a
// window of its own beside the main one. Computer turns show their turn log
// (the text of the log box); human turns one line per step: placements,
// attacks with their dice and outcome, conquests, moves and trades. A heading
// starts each round. The text can be selected and copied, not edited.
#pragma once

#include <QWidget>

#include <string>

#include "model/game_state.h"
#include "model/turn_step.h"

class QPlainTextEdit;

namespace kordanth {

class GameLog : public QWidget {
  Q_OBJECT
public:
  GameLog(const Game &game, QWidget *mainWindow);

  // The steps a computer turn's log already tells are left out.
  void AddStep(const TurnStep &step);
  void AddTurnLog(int seat, const std::string &log);
  // A new game begins.
  void Clear();
  QString text() const;

signals:
  // The window was closed with its close box.
  void closedByUser();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void Append(const std::string &text, bool blankAfter = false);

  const Game &game_;
  QPlainTextEdit *text_;
  int roundShown_ = -1;
};

} // namespace kordanth
