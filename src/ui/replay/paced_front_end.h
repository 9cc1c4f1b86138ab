// The front end the window's game talks to: it hands every call on to the
// window's, and at the Instant computer speed nothing else. At the other
// speeds the steps of a computer turn, and the exchanges of a human's attack,
// go to the replay instead, and while the replay holds steps the board's own
// display operations (country labels, the whole board, the dice) are left
// out: the replay shows the board step by step and ends by painting it all
// from the game. The boxes that tell what a turn did open when the replay
// comes to them. Every step and turn log also goes to the game log.
#pragma once

#include "model/forwarding_front_end.h"
#include "ui/dialogs/game_log.h"
#include "ui/replay/turn_replay.h"

namespace kordanth {

class PacedFrontEnd : public ForwardingFrontEnd {
public:
  PacedFrontEnd(FrontEnd &inner, const Game &game, TurnReplay &replay, GameLog &log);

  void UpdateCountry(int country) override;
  void UpdateAllDisplay() override;
  void ShowDiceThrow(const DiceThrow &dice) override;
  void ShowNewGame() override;
  void GameLoaded(const std::string &path) override;
  // A question asked while steps wait comes after the end of the replay.
  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override;
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override;
  void TurnLogWritten(int seat, const std::string &log) override;
  void TurnStepTaken(const TurnStep &step) override;

  // While the computer turns are skipped, the boxes of their turns are left
  // out; their words stay in the game log.
  void LeaveOutComputerBoxes(bool leaveOut) { leaveOutComputerBoxes_ = leaveOut; }

private:
  // Whether the replay shows this step rather than the window at once.
  bool Replays(const TurnStep &step) const;
  bool LeftOut() const;

  const Game &game_;
  TurnReplay &replay_;
  GameLog &log_;
  bool leaveOutComputerBoxes_ = false;
};

} // namespace kordanth
