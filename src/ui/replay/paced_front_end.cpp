/*
 * Decides for each call whether it goes straight to the window, waits in the turn replay or is
 * dropped. While the replay is paced, queued steps hold back board repaints, and boxes queue
 * behind those steps. A question first runs the replay to its end.
 */
#include "ui/replay/paced_front_end.h"

namespace kordanth {

PacedFrontEnd::PacedFrontEnd(FrontEnd &inner, const Game &game, TurnReplay &replay, GameLog &log)
    : ForwardingFrontEnd(inner), game_(game), replay_(replay), log_(log) {}

void PacedFrontEnd::UpdateCountry(int country) {
  if (!replay_.HasSteps())
    inner().UpdateCountry(country);
}

void PacedFrontEnd::UpdateAllDisplay() {
  if (!replay_.HasSteps())
    inner().UpdateAllDisplay();
}

void PacedFrontEnd::ShowDiceThrow(const DiceThrow &dice) {
  if (!replay_.HasSteps())
    inner().ShowDiceThrow(dice);
}

void PacedFrontEnd::ShowNewGame() {
  // The boxes of the game before are no news any more.
  replay_.Drop();
  log_.Clear();
  inner().ShowNewGame();
}

void PacedFrontEnd::GameLoaded(const std::string &path) {
  log_.GameLoaded(path);
  inner().GameLoaded(path);
}

Answer PacedFrontEnd::Message(const std::string &text, const std::string &caption, Buttons buttons,
                              Icon icon) {
  // Showing every queued step first puts the question before the board it concerns.
  replay_.SkipToEnd();
  return inner().Message(text, caption, buttons, icon);
}

void PacedFrontEnd::Tell(const std::string &text, const std::string &caption, Buttons buttons,
                         Icon icon, const std::function<void(Answer)> &then) {
  // The seat to move is checked only while the loop runs inside a round at a valid position; a
  // non-human seat's box is then dropped, not queued.
  if (LeftOut())
    return;
  if (!replay_.HasSteps()) {
    inner().Tell(text, caption, buttons, icon, then);
    return;
  }
  replay_.AddBox([this, text, caption, buttons, icon, then] {
    inner().Tell(text, caption, buttons, icon, then);
  });
}

void PacedFrontEnd::TurnLogWritten(int seat, const std::string &log) {
  log_.AddTurnLog(seat, log);
  inner().TurnLogWritten(seat, log);
}

void PacedFrontEnd::TurnStepTaken(const TurnStep &step) {
  log_.AddStep(step);
  if (Replays(step))
    replay_.Add(step);
  else
    inner().TurnStepTaken(step);
}

bool PacedFrontEnd::Replays(const TurnStep &step) const {
  if (!replay_.Paced())
    return false;
  // Exchanges are replayed even in a human's turn; any other step only for a non-human seat.
  return step.Kind == StepKind::Exchange || game_.Players[step.Seat].PType != PlayerType::Human;
}

bool PacedFrontEnd::LeftOut() const {
  const RoundLoopState &loop = game_.Loop;
  if (!leaveOutComputerBoxes_ || !loop.Running || !loop.InRound || loop.Position >= kSeats)
    return false;
  const int seat = game_.TurnOrder[static_cast<std::size_t>(loop.Position)];
  return game_.Players[seat].PType != PlayerType::Human;
}

} // namespace kordanth
