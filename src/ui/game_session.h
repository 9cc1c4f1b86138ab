// The playing window: the main window with its menus, keys and map mouse,
// wired to one game. The check marks start from the settings the start-up
// read; the settings are written when the window closes by any route. The
// round driver plays the game's turns from the event loop; every human action
// that ends a turn, and every command, hands the game back to it.
#pragma once

#include <QObject>

#include <memory>

#include "model/front_end.h"
#include "play/commands.h"
#include "play/round_loop.h"
#include "storage/settings.h"
#include "ui/autosave.h"

namespace kordanth {

class GameMenus;
class MainWindow;
class MapGuide;
class MapMouse;
class RoundDriver;
class SessionFrontEnd;
class WindowFrontEnd;

class GameSession : public QObject {
  Q_OBJECT
public:
  // settings is where the preferences go when the window closes; the game
  // in progress is kept at autosavePath.
  GameSession(MainWindow &window, Game &game, Generator &gen, SettingsStore &settings,
              const QString &autosavePath);
  ~GameSession() override;

  Context &context() { return ctx_; }
  WindowFrontEnd &frontEnd();
  GameMenus &menus() { return *menus_; }
  MapMouse &mapMouse() { return *mouse_; }
  MapGuide &guide() { return *guide_; }
  RoundDriver &driver() { return *driver_; }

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

  MainWindow &window_;
  SettingsStore &settings_;
  GameMenus *menus_ = nullptr;
  std::unique_ptr<SessionFrontEnd> ui_;
  Context ctx_;
  RoundDriver *driver_ = nullptr;
  Autosave autosave_;
  MapMouse *mouse_ = nullptr;
  MapGuide *guide_ = nullptr;
};

} // namespace kordanth
