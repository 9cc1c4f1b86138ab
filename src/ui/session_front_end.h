// The main window's front end with the menus and the statistics window: the
// check marks follow the game, and the statistics window opens modally over
// the main window.
#pragma once

#include "ui/window_front_end.h"

namespace kordanth {

class GameMenus;

class SessionFrontEnd : public WindowFrontEnd {
public:
  SessionFrontEnd(MainWindow &window, const Game &game, GameMenus &menus)
      : WindowFrontEnd(window, game), window_(window), game_(game), menus_(menus) {}

  void SyncMenus() override;
  void ShowStatistics() override;
  // The session's round driver plays the turns from the event loop.
  bool PacesRoundLoop() const override { return true; }

private:
  MainWindow &window_;
  const Game &game_;
  GameMenus &menus_;
};

} // namespace kordanth
