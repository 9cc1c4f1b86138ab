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
//
// Once per run, when the first game with a human seat comes to a normal turn
// of a human played here, the first-game guide shows over the board, until
// the player ticks its "Don't show again"; Help shows it at any time.
//
// The session has no QObject parent: whoever makes it owns it and destroys
// it before the window, the game, the generator and the settings.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/random.h"

class QString;

namespace kordanth {

enum class Command;
enum class ComputerSpeed;
enum class Language;
enum class SoundVolume;
struct Context;
struct Game;
struct HostChoice;
struct WindowSettings;
class FirstGameGuide;
class GameLog;
class GameMenus;
class MainWindow;
class MapGuide;
class MapMouse;
class NetworkHosting;
class NetworkMenus;
class RoundDriver;
class RoundSkip;
class SettingsStore;
class SoundMenus;
class SoundOutput;
class TurnReplay;
class WindowFrontEnd;
class WindowMenus;

class GameSession : public QObject {
  Q_OBJECT
public:
  // settings is where the preferences go when the window closes; the game
  // in progress is kept at autosavePath. The sounds go to sound, or nowhere.
  GameSession(MainWindow &window, Game &game, Generator &gen, SettingsStore &settings,
              const QString &autosavePath, SoundOutput *sound = nullptr);
  ~GameSession() override;

  Context &context();
  WindowFrontEnd &frontEnd();
  GameMenus &menus();
  MapMouse &mapMouse();
  RoundDriver &driver();
  MapGuide &guide();
  TurnReplay &replay();
  RoundSkip &roundSkip();
  GameLog &gameLog();
  WindowMenus &windowMenus();
  NetworkMenus &networkMenus();
  SoundMenus &soundMenus();
  NetworkHosting &hosting();
  const WindowSettings &windowSettings() const;
  // Nothing until the guide has once been shown.
  FirstGameGuide *firstGameGuide();

  // Hosts a network game as chosen, without a dialog or lobby: gathers the
  // players (GatherPlayers), then starts at once (StartHostedGame).
  std::optional<std::string> HostGame(const HostChoice &choice);
  // Listens for the players as chosen, with a new game of those seats on
  // the board (or the board's game, to go on with) that they see once it
  // starts. The reason when it cannot, with nothing else changed: a game
  // hosted before has ended first, since its port may be the one asked for.
  std::optional<std::string> GatherPlayers(const HostChoice &choice);
  // The players gathered get the game, and its turns are played.
  void StartHostedGame();
  // The port the hosted game listens on, while one is hosted.
  std::optional<quint16> hostingPort() const;
  // The Host Network Game item: the dialog, then GatherPlayers and the
  // lobby, whose Start Game starts the hosted game. While a lobby is open
  // the item raises it.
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
  struct Parts;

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
  void TurnSoundOn(bool on);
  void ChooseVolume(SoundVolume volume);
  void ChooseLanguage(Language language);
  void ShowGameLog(bool open);
  void ShowGuide();
  // Shows the guide when the first normal turn of a human played here waits;
  // once shown, its marks follow the game.
  void GuideFollowsGame();
  // The guide was closed, or the window with it: its box says whether it
  // shows at the next start.
  void KeepGuideChoice(bool dontShowAgain);

  std::unique_ptr<Parts> d_;
};

} // namespace kordanth
