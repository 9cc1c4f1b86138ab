// The game log: every turn of the game in words, newest at the bottom, in a
// window of its own beside the main one. Computer turns show their turn log
// (the text of the log box); human turns one line per step: placements,
// attacks with their dice and outcome, conquests, moves and trades. A heading
// starts each round. The text can be selected and copied, not edited, and
// its lines wrap at the window's width. A game loaded to go on exactly where
// it stood keeps the lines before it, under a heading that names its file.
#pragma once

#include <QRect>
#include <QWidget>

#include <optional>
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
  // The game of this file goes on from where it was saved.
  void GameLoaded(const std::string &path);
  QString text() const;

  // Shows the window, wholly on a screen. The first time it takes the place
  // and size kept from an earlier run, or opens beside the main window;
  // after that it stays where the player left it.
  void Open(const std::optional<QRect> &kept);
  // The place and size to keep for the next run, once the window has opened.
  std::optional<QRect> placeToKeep() const;
  // The main window's board is shown at this scale.
  void SetScale(qreal scale);

signals:
  // The window was closed with its close box.
  void closedByUser();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void Append(const std::string &text, bool blankAfter = false);
  void Place(const std::optional<QRect> &kept);

  const Game &game_;
  QPlainTextEdit *text_;
  int roundShown_ = -1;
  bool placed_ = false;
  qreal scale_ = 1.0;
};

} // namespace kordanth
