// The engine's front-end port on the main window: the display operations
// rewrite their labels from the game and repaint them at once (computer turns
// run long stretches without returning to the event loop), and the questions
// become modal Qt dialogs.
#pragma once

#include "model/front_end.h"
#include "ui/game_file_dialog.h"

class QLabel;

namespace kordanth {

class MainWindow;

class WindowFrontEnd : public FrontEnd {
public:
  WindowFrontEnd(MainWindow &window, const Game &game) : window_(window), game_(game) {}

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
  void SetFightResults(const std::string &text) override;
  void SetEndButton(const std::string &text) override;
  void SetCardsLabel(const std::string &text) override;
  void SetTradesLabel(const std::string &text) override;
  void SetStepLabel(const std::string &text) override;
  void SetFightType(const std::string &text) override;
  // The menus come with their own front end additions; the window alone has none.
  void SyncMenus() override {}
  // Until the loop shows the first seat's turn, and for good when the game
  // was loaded already won, the panels show the seat that plays first, or the
  // winner, and no dice or cards.
  void ShowNewGame() override;
  void ShowHint(const std::string &text) override;

  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override;
  bool ChooseSeats(std::array<PlayerType, kSeats> &types) override;
  // The statistics window comes with the menus.
  void ShowStatistics() override {}
  std::optional<std::string> ChooseOpenFile(const std::string &title) override;
  std::optional<std::string> ChooseSaveFile(const std::string &title) override;

private:
  void SetCountryLabel(int country);

  MainWindow &window_;
  const Game &game_;
  GameFileDialog fileDialog_;
};

} // namespace kordanth
