// Skips the computer turns up to the next human turn: the turns still to come
// are played at once, without their replays and without the boxes that tell
// them (their words stay in the game log), and the board shows where they
// ended (the session ends each replay at once while skipping). Space or a button on the status line
// asks for it while computer seats play; the end of the game still shows its box.
#pragma once

#include <QObject>

class QPushButton;

namespace kordanth {

struct Game;
class MainWindow;
class PacedFrontEnd;
class TurnReplay;

class RoundSkip : public QObject {
  Q_OBJECT
public:
  RoundSkip(MainWindow &window, const Game &game, TurnReplay &replay, PacedFrontEnd &ui);

  QPushButton *button() const { return button_; }
  bool Skipping() const { return skipping_; }
  // Starts skipping when computer seats play; false when there is nothing to skip.
  bool Start();
  // The button is offered, and the skipping ends, as the game now stands.
  void Refresh();

private:
  bool ComputersPlay() const;
  void SetSkipping(bool skipping);

  const Game &game_;
  TurnReplay &replay_;
  PacedFrontEnd &ui_;
  QPushButton *button_;
  bool skipping_ = false;
};

} // namespace kordanth
