// The playing window: the main window with its menus, keys and map mouse,
// wired to one game. The check marks start from the settings the start-up
// read; the settings are written when the window closes by any route. The
// round driver plays the game's turns from the event loop; every human action
// that ends a turn, and every command, hands the game back to it. Whatever
// acts on the game through the session's context is owned by the session, so
// that none of it outlives the context.
//
// The context's front end always passes the host's front end, which asks a
// remote seat's questions on its player's machine; with no game hosted it
// has no remote seat and hands everything on. While a game is hosted the
// window's mouse, End Turn button and trade-in clicks act only for the
// seats played here, every change of the game is sent to the players, and a
// command that puts another game on the board, or closing the window, ends
// the hosting.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "expert/expert_planner.h"
#include "model/front_end.h"
#include "net/host_front_end.h"
#include "play/commands.h"
#include "play/round_loop.h"
#include "storage/settings.h"
#include "ui/dialogs/game_log.h"
#include "ui/front_end/window_front_end.h"
#include "ui/input/map_mouse.h"
#include "ui/input/trade_in_clicks.h"
#include "ui/menus/network_menus.h"
#include "ui/menus/window_menus.h"
#include "ui/network/network_hosting.h"
#include "ui/replay/paced_front_end.h"
#include "ui/replay/replay_view.h"
#include "ui/replay/round_driver.h"
#include "ui/replay/round_skip.h"
#include "ui/replay/turn_replay.h"
#include "ui/session/autosave.h"
#include "ui/settings/window_settings.h"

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
  ~GameSession() override;

  Context &context() { return ctx_; }
  WindowFrontEnd &frontEnd() { return ui_; }
  GameMenus &menus() { return ui_.menus(); }
  MapMouse &mapMouse() { return mouse_; }
  RoundDriver &driver() { return driver_; }
  MapGuide &guide() { return *guide_; }
  TurnReplay &replay() { return replay_; }
  RoundSkip &roundSkip() { return *roundSkip_; }
  GameLog &gameLog() { return *log_; }
  WindowMenus &windowMenus() { return *windowMenus_; }
  NetworkMenus &networkMenus() { return *networkMenus_; }
  NetworkHosting &hosting() { return *hosting_; }
  const WindowSettings &windowSettings() const { return windowSettings_; }

  // Hosts a network game as chosen, without a dialog: listens, then starts a
  // new game of those seats at once or goes on with the board's game. The
  // reason when it cannot, with nothing else changed: a game hosted before
  // has ended first, since its port may be the one asked for.
  std::optional<std::string> HostGame(const HostChoice &choice);
  // The port the hosted game listens on, while one is hosted.
  std::optional<quint16> hostingPort() const;
  // The Host Network Game item: the dialog, then HostGame.
  void ShowHostDialog();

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
  // Runs a command that may put another game on the board; when it did, the
  // hosted game ends.
  void RunReplacing(const std::function<void()> &command);
  void StopHosting();
  // A turn of a seat played in this window waits.
  bool LocalTurnWaits() const;
  // The computer plays the seat from now on, its waiting turn included.
  void TakeOver(int seat);
  void AfterRemoteAction();
  void AfterMapAction();
  // Every change a human makes is kept at once, so that a crash loses at
  // most the click in hand.
  void KeepGame();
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
  NetworkMenus *networkMenus_;
  ReplayView replayView_;
  PacedFrontEnd paced_;
  HostFrontEnd hostUi_;
  // Plays the Expert seats of ctx_, on every core; the round driver thinks
  // with it on its worker.
  ExpertPlanner planner_;
  Context ctx_;
  Autosave autosave_;
  // These hold ctx_ and go before it.
  RoundDriver driver_;
  MapMouse mouse_;
  TradeInClicks tradeInClicks_;
  MapGuide *guide_ = nullptr;
  std::unique_ptr<NetworkHosting> hosting_;
  std::unique_ptr<RoundSkip> roundSkip_;
  std::optional<RoundDriver::Hold> replayHold_;
};

} // namespace kordanth
