// The playing window: the main window with its menus, keys and map mouse,
// wired to one game. The check marks start from the settings the start-up
// read; the settings are written when the window closes by any route. The
// round driver plays the game's turns from the event loop; every human action
// that ends a turn, and every command, hands the game back to it. Whatever
// acts on the game through the session's context is owned by the session, so
// that none of it outlives the context.
#pragma once

#include <QObject>

#include <optional>

#include "model/front_end.h"
#include "play/commands.h"
#include "play/round_loop.h"
#include "storage/settings.h"
#include "ui/autosave.h"
#include "ui/game_log.h"
#include "ui/map_mouse.h"
#include "ui/paced_front_end.h"
#include "ui/replay_view.h"
#include "ui/round_driver.h"
#include "ui/trade_in_clicks.h"
#include "ui/turn_replay.h"
#include "ui/window_front_end.h"
#include "ui/window_menus.h"
#include "ui/window_settings.h"

namespace kordanth {

class GameMenus;
class MainWindow;
class MapGuide;

class GameSession : public QObject {
  Q_OBJECT
public:
  // settings is where the preferences go when the window closes; the game
  // in progress is kept at autosavePath.
  GameSession(MainWindow &window, Game &game, Generator &gen, SettingsStore &settings,
              const QString &autosavePath);

  Context &context() { return ctx_; }
  WindowFrontEnd &frontEnd() { return ui_; }
  GameMenus &menus() { return ui_.menus(); }
  MapMouse &mapMouse() { return mouse_; }
  RoundDriver &driver() { return driver_; }
  MapGuide &guide() { return *guide_; }
  TurnReplay &replay() { return replay_; }
  GameLog &gameLog() { return *log_; }
  WindowMenus &windowMenus() { return *windowMenus_; }

  // The first game of the run: the one left unfinished last time, when the
  // player wants it back, else the New Game command.
  void Begin();
  // A menu item or a key.
  void Run(Command command);
  // Goes on with the round loop when a human turn has just ended.
  void ResumeIfTurnEnded();

protected:
  // Keys typed anywhere in the window, and its closing.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void RunGameCommand(Command command);
  void AfterMapAction();
  // Shows the steps a turn or a map action left, holding the round driver
  // until they have been shown.
  void ReplaySteps();
  void ChooseSpeed(ComputerSpeed speed);
  void ShowGameLog(bool open);

  MainWindow &window_;
  SettingsStore &settings_;
  WindowSettings windowSettings_;
  WindowFrontEnd ui_;
  TimerStepClock clock_;
  TurnReplay replay_;
  GameLog *log_;
  WindowMenus *windowMenus_;
  ReplayView replayView_;
  PacedFrontEnd paced_;
  Context ctx_;
  Autosave autosave_;
  // These hold ctx_ and go before it.
  RoundDriver driver_;
  MapMouse mouse_;
  TradeInClicks tradeInClicks_;
  MapGuide *guide_ = nullptr;
  std::optional<RoundDriver::Hold> replayHold_;
};

} // namespace kordanth
