// The engine's front-end port on the main window: the display operations
// rewrite their labels from the game and repaint them at once (computer turns
// run long stretches without returning to the event loop), the questions and
// the statistics window are modal Qt dialogs over the window, and the check
// marks of the menus it builds into the window's menu bar follow the game.
#pragma once

#include "model/front_end.h"
#include "ui/dialogs/game_file_dialog.h"
#include "ui/menus/menu_window.h"

class QLabel;

namespace kordanth {

class GameMenus;
class MainWindow;

class WindowFrontEnd : public FrontEnd {
public:
  // The menus go into the window's menu bar, laid for menuWindow, and live
  // as long as it does.
  WindowFrontEnd(MainWindow &window, const Game &game, MenuWindow menuWindow = MenuWindow::Local);

  GameMenus &menus() const { return *menus_; }

  // Each country label's tool-tip: number, name and continent of the loaded map.
  void ShowCountryToolTips();

  void UpdateCountry(int country) override;
  void UpdateAllDisplay() override;
  void UpdateStats(int seat) override;
  void UpdateAllocation(int seat) override;
  void UpdateCardsLabel(int seat) override;
  void UpdateFightStyle(int seat) override;
  void SetCountryFrame(int country, bool framed) override;
  void SetAllocationText(const std::string &text) override;
  void ShowDiceThrow(const DiceThrow &dice) override;
  void SetFightResults(const std::string &text);
  // A country's label and land as a step left it (owner and armies), while a
  // replay shows a turn the game has already gone past.
  void ShowCountryAs(int country, int owner, int armies);
  void TurnStepTaken(const TurnStep &step) override;
  void SetEndButton(const std::string &text) override;
  void SetCardsLabel(const std::string &text) override;
  void SetTradesLabel(const std::string &text) override;
  void SetStepLabel(const std::string &text) override;
  void SetFightType(const std::string &text) override;
  void SyncMenus() override;
  // Until the loop shows the first seat's turn, and for good when the game
  // was loaded already won, the panels show the seat that plays first, or the
  // winner, and no dice or cards.
  void ShowNewGame() override;
  // Nothing more to draw: ShowNewGame draws a loaded game too.
  void GameLoaded(const std::string &) override {}
  void ShowHint(const std::string &text) override;

  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override;
  // The box opens when it comes; the paced front end decides when that is.
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override {
    TellAtOnce(text, caption, buttons, icon, then);
  }
  bool ChooseSeats(std::array<PlayerType, kSeats> &types) override;
  void ShowStatistics() override;
  // The turn log shows in its box and the game log, not in the window.
  void TurnLogWritten(int, const std::string &) override {}
  std::optional<std::string> ChooseOpenFile(const std::string &title) override;
  std::optional<std::string> ChooseSaveFile(const std::string &title) override;
  // The window's round driver plays the turns from the event loop.
  bool PacesRoundLoop() const override { return true; }

private:
  void SetCountryLabel(int country);
  void SetCountryLabelAs(int country, int owner, int armies);

  MainWindow &window_;
  const Game &game_;
  GameMenus *const menus_;
  GameFileDialog fileDialog_;
  // The seat the remark was last written for, recoloured with the labels
  // when the seat palette changes.
  int remarkSeat_ = kNobody;
};

} // namespace kordanth
