/*
 * Follows the replay's signals. Each shown step repaints its from and to countries with the step's
 * after-values and draws it on the overlay. The end repaints the whole board.
 */
#include "ui/replay/replay_view.h"

namespace kordanth {

ReplayView::ReplayView(TurnReplay &replay, WindowFrontEnd &ui, MainWindow &window, const Game &game)
    : ui_(ui), overlay_(new StepOverlay(window, game)) {
  connect(&replay, &TurnReplay::stepShown, this, &ReplayView::ShowStep);
  connect(&replay, &TurnReplay::stepsEnded, this, [this, &replay] { ShowGame(replay); });
}

void ReplayView::ShowStep(const TurnStep &step) {
  if (step.From >= 0)
    ui_.ShowCountryAs(step.From, step.FromAfter.Owner, step.FromAfter.Armies);
  if (step.To >= 0)
    ui_.ShowCountryAs(step.To, step.ToAfter.Owner, step.ToAfter.Armies);
  if (step.Kind == StepKind::Exchange) {
    ui_.ShowDiceThrow(step.Dice);
    ui_.TurnStepTaken(step);
  }
  overlay_->Show(step);
}

void ReplayView::ShowGame(const TurnReplay &replay) {
  overlay_->Clear();
  ui_.UpdateAllDisplay();
  // The last exchange's dice and words come back after the full repaint.
  if (const auto &last = replay.lastExchange()) {
    ui_.ShowDiceThrow(last->Dice);
    ui_.TurnStepTaken(*last);
  }
}

} // namespace kordanth
