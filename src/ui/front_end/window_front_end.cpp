/*
 * Carries the engine's display calls to the widgets of the main window. Most single-label setters
 * go through ShowNow, which converts the text with ToDisplayText and repaints at once. Country
 * display funnels through SetCountryLabelAs, which sets the label colour, the label text and the
 * board's land colour from one owner. The live path feeds it the game's owner and armies, while
 * ShowCountryAs feeds it values a step gave. The battle panel and the status line are looked up
 * among the window's children on each call, so their absence just skips the update.
 */
#include "ui/front_end/window_front_end.h"

#include <QPushButton>

#include "cards/cards.h"
#include "model/display_texts.h"
#include "model/map_database.h"
#include "model/number_text.h"
#include "model/step_texts.h"
#include "play/round_loop.h"
#include "ui/board/battle_panel.h"
#include "ui/board/land_colour.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/menus/menus.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/seat_colours.h"

namespace kordanth {

namespace {

// Writes the text and repaints the label before returning.
void ShowNow(QLabel *label, const std::string &text) {
  label->setText(ToDisplayText(text));
  label->repaint();
}

} // namespace

// menus_ is made once here on the window's menu bar and is never replaced, because the pointer is
// const.
WindowFrontEnd::WindowFrontEnd(MainWindow &window, const Game &game, MenuWindow menuWindow)
    : window_(window), game_(game), menus_(new GameMenus(window.menuBar(), menuWindow)) {}

void WindowFrontEnd::ShowCountryToolTips() {
  for (int country = 0; country < kCountries; ++country) {
    window_.country(country)->setToolTip(ToDisplayText(ToolTipText(game_, country)));
  }
}

void WindowFrontEnd::SetCountryLabel(int country) {
  // Reads the current owner and armies from the game; replays use ShowCountryAs with their own
  // values instead.
  const Country &place = game_.Countries[static_cast<std::size_t>(country)];
  SetCountryLabelAs(country, place.Owner, place.Armies);
}

void WindowFrontEnd::SetCountryLabelAs(int country, int owner, int armies) {
  OutlinedLabel *label = window_.country(country);
  // The colour, text and land all derive from owner, so the three change together.
  label->setTextColor(SeatColour(game_, owner));
  label->setText(ToDisplayText(CountryLabelText(game_, owner, armies)));
  window_.board()->SetLandColour(country, OwnerLandColour(game_, owner));
}

void WindowFrontEnd::ShowCountryAs(int country, int owner, int armies) {
  // Indices outside 0..kCountries-1 do nothing.
  if (country < 0 || country >= kCountries)
    return;
  SetCountryLabelAs(country, owner, armies);
  // Repaints the board, where the land colour just set is drawn.
  window_.board()->repaint();
}

void WindowFrontEnd::UpdateCountry(int country) {
  if (country < 0 || country >= kCountries)
    return;
  SetCountryLabel(country);
  window_.country(country)->repaint();
}

// One repaint of the board instead of 42 label repaints.
void WindowFrontEnd::UpdateAllDisplay() {
  for (int country = 0; country < kCountries; ++country)
    SetCountryLabel(country);
  // kNobody means no remark has been written yet, so there is no seat to recolour.
  if (remarkSeat_ != kNobody)
    window_.remark()->setTextColor(SeatColour(game_, remarkSeat_));
  window_.board()->repaint();
}

void WindowFrontEnd::UpdateStats(int seat) {
  window_.labelStats()->setText(ToDisplayText(StatsTableText(game_)));
  window_.remark()->setText(ToDisplayText(RemarkText(game_, seat)));
  // Remembered so that UpdateAllDisplay can recolour the remark later.
  remarkSeat_ = seat;
  window_.remark()->setTextColor(SeatColour(game_, seat));
  window_.labelStats()->repaint();
  window_.remark()->repaint();
}

void WindowFrontEnd::UpdateAllocation(int seat) {
  ShowNow(window_.allocation(), AllocationText(game_, seat));
}

void WindowFrontEnd::UpdateCardsLabel(int seat) {
  ShowNow(window_.cardsLabel(), HandText(game_, seat));
  // The trade-in count belongs to the whole game, so seat plays no part in it.
  ShowNow(window_.tradesLabel(), PlainText(game_.TradeInCount));
}

void WindowFrontEnd::UpdateFightStyle(int seat) {
  ShowNow(window_.fightStyle(), FightStyleText(game_, seat));
}

void WindowFrontEnd::SetCountryFrame(int country, bool framed) {
  if (country < 0 || country >= kCountries)
    return;
  window_.country(country)->setFramed(framed);
  window_.country(country)->repaint();
  // Keeps the label frame and the board's selection mark in step.
  window_.board()->SetSelected(country, framed);
}

void WindowFrontEnd::SetAllocationText(const std::string &text) {
  ShowNow(window_.allocation(), text);
}

void WindowFrontEnd::ShowDiceThrow(const DiceThrow &dice) {
  SetFightResults(FightResultsText(dice));
}

// The dice and the words of an exchange; other steps change nothing here.
void WindowFrontEnd::TurnStepTaken(const TurnStep &step) {
  if (step.Kind != StepKind::Exchange)
    return;
  // If the window has no BattlePanel child, the step is simply not shown.
  if (auto *panel = window_.findChild<BattlePanel *>())
    panel->Show(step.Dice, BattleOutcomeText(game_, step));
}

void WindowFrontEnd::SetFightResults(const std::string &text) {
  ShowNow(window_.fightResults(), text);
}

void WindowFrontEnd::SetEndButton(const std::string &text) {
  window_.endButton()->setText(ToDisplayText(text));
  window_.endButton()->repaint();
}

void WindowFrontEnd::SetCardsLabel(const std::string &text) { ShowNow(window_.cardsLabel(), text); }

void WindowFrontEnd::SetTradesLabel(const std::string &text) {
  ShowNow(window_.tradesLabel(), text);
}

// The step label keeps its place and takes the width of its text.
void WindowFrontEnd::SetStepLabel(const std::string &text) {
  window_.stepLabel()->setText(ToDisplayText(text));
  window_.stepLabel()->adjustSize();
  window_.stepLabel()->repaint();
}

void WindowFrontEnd::SetFightType(const std::string &text) { ShowNow(window_.fightType(), text); }

void WindowFrontEnd::SyncMenus() { menus_->Sync(game_); }

void WindowFrontEnd::ShowNewGame() {
  // A finished game shows the owner of country 0, taken as the winner; otherwise it shows the
  // first seat in TurnOrder.
  const int seat = IsGameOver(game_) ? game_.Countries[0].Owner : game_.TurnOrder[0];
  UpdateStats(seat);
  UpdateAllocation(seat);
  UpdateFightStyle(seat);
  SetCardsLabel("");
  // Cards are cleared, but the trade count is shown from the game, so a loaded game keeps its
  // count.
  SetTradesLabel(PlainText(game_.TradeInCount));
  SetFightResults("");
  if (auto *panel = window_.findChild<BattlePanel *>())
    panel->Show({}, "");
}

// On the status line the session gave the window, if it has one.
void WindowFrontEnd::ShowHint(const std::string &text) {
  if (auto *line = window_.findChild<StatusLine *>())
    line->SetHint(text);
}

Answer WindowFrontEnd::Message(const std::string &text, const std::string &caption, Buttons buttons,
                               Icon icon) {
  return ShowMessage(&window_, text, caption, buttons, icon);
}

bool WindowFrontEnd::ChooseSeats(std::array<PlayerType, kSeats> &types) {
  NewGameDialog dialog(game_, types, &window_);
  // exec blocks here until the dialog is left.
  dialog.exec();
  switch (dialog.outcome()) {
  case NewGameDialog::Outcome::Cancelled:
    return false;
  case NewGameDialog::Outcome::Chosen:
    types = dialog.chosenTypes();
    return true;
  // Closing without OK or Escape is not a cancel: the caller goes ahead with the types unchanged.
  case NewGameDialog::Outcome::Closed:
    return true;
  }
  // Reached only if outcome holds a value outside the enum, and it is treated like a close.
  return true;
}

void WindowFrontEnd::ShowStatistics() {
  StatisticsWindow stats(game_, &window_);
  stats.exec();
}

std::optional<std::string> WindowFrontEnd::ChooseOpenFile(const std::string &title) {
  // One file-dialog member serves both directions; only the accept mode differs.
  return fileDialog_.Choose(&window_, title, QFileDialog::AcceptOpen);
}

std::optional<std::string> WindowFrontEnd::ChooseSaveFile(const std::string &title) {
  return fileDialog_.Choose(&window_, title, QFileDialog::AcceptSave);
}

} // namespace kordanth
