// The window of a player who joined a network game: until the game begins
// it shows the host's lobby (take a free seat, mark ready, chat); then it
// shows the host's game as every state message brings it and sends the
// player's clicks and answers to the host, which alone plays the game, with
// the chat docked beside the board. The window's labels are drawn from the
// session's own copy of the last state, with the cards of the player's own
// seat only; a watcher's window shows no seat's cards and sends nothing but
// chat. Nothing here changes the host's game except through the messages of
// the protocol (docs/network_protocol.md).
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class QString;
class QWidget;

namespace kordanth {

enum class ComputerSpeed;
struct ActionDenied;
struct ChatHeard;
struct Game;
struct GameEnded;
struct GameSnapshot;
struct LobbyTable;
struct PlayerAction;
struct QuestionAsked;
struct Refused;
struct SeatAway;
struct SeatGiven;
struct TurnClock;
struct WaitLimits;
struct Watching;
class ChatPanel;
class GameLog;
class LobbyWindow;
class MainWindow;
class MapGuide;
class MapMouse;
class SettingsStore;
class TurnCountdown;
class TurnReplay;
class WindowFrontEnd;
class WindowMenus;

// How long a join from the window waits for the connection, and then for
// the seat. Once seated, the host may stay silent while its players think.
extern const WaitLimits kJoinWaitLimits;

class ClientSession : public QObject {
  Q_OBJECT
public:
  // base is the game after the start-up, with the map every state is read
  // over. The session belongs to window and goes with it; closing the
  // window leaves the game.
  ClientSession(MainWindow &window, const Game &base, SettingsStore &settings);
  ~ClientSession() override;

  // Connects to the host over TLS, checks it is the one the whole code (as
  // typed) pins, and asks, with the code's secret, for a seat under name, or
  // only to watch. The lobby window shows once the host sends its lobby, the
  // main window once the game begins; a join that takes longer than limits
  // is given up as a refused one.
  void Join(const QString &address, quint16 port, const std::string &code,
            const WaitLimits &limits = kJoinWaitLimits);
  void Join(const QString &address, quint16 port, const std::string &code, const QString &name,
            bool watch, const WaitLimits &limits = kJoinWaitLimits);

  // The last state received, or the base before the first.
  const Game &game() const;
  // The seat the host gave, from 0; -1 before, and for a watcher.
  int seat() const;
  // The host took the join as a watcher's.
  bool watching() const;
  // The exact saved-game text of the last state; empty before the first.
  const std::string &lastState() const;
  // Whether this window played its own way to the last state, and so showed
  // it step by step, rather than taking it as it came.
  bool playedLastState() const;
  // Whether the game waits for this player's click.
  bool OwnTurnWaits() const;

  // Writes the last state as a saved game at path: the failure, or nothing.
  std::optional<std::string> SaveLastStateAs(const std::string &path) const;
  // The save dialog until the last state is saved or the player gives up.
  void SaveLastState();

  WindowFrontEnd &frontEnd();
  MapGuide &guide();
  MapMouse &mapMouse();
  TurnReplay &replay();
  GameLog &gameLog();
  WindowMenus &windowMenus();
  // The time left in the player's own turn, when the host limits it.
  TurnCountdown &turnCountdown();
  // The chat beside the board.
  ChatPanel &chat();
  // Nothing before the host's lobby and once the game has begun.
  LobbyWindow *lobby() const;

signals:
  void stateReceived();
  // The game is over for this window: the result line, or why the
  // connection ended. Sent once, after the player has been told.
  void closed(const QString &why);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct Parts;

  void On(const SeatGiven &given);
  void On(const GameSnapshot &snapshot);
  void On(const QuestionAsked &question);
  void On(const ActionDenied &denied);
  void On(const SeatAway &away);
  void On(const Refused &refused);
  void On(const GameEnded &ended);
  void On(const Watching &watching);
  void On(const LobbyTable &table);
  void On(const ChatHeard &line);
  void On(const TurnClock &clock);
  // The lobby window, from the first table until the game begins.
  void OpenLobby();
  void CloseLobby();
  // The player said a line.
  void Say(const QString &text);
  void Lost(const std::string &why);

  // Sends action when the player's turn waits; otherwise tells the player why not.
  void Act(const PlayerAction &action);
  // Plays the way from the game shown to the state text came with, when it
  // leads there exactly, for the replay to show; false when it does not.
  bool PlayToState(const std::string &text);
  void ShowState();
  void ChooseSpeed(ComputerSpeed speed);
  void ShowGameLog(bool open);
  // Tells the player how the game ended for this window, offers to keep the
  // last state and lets the window go.
  void Finish(const std::string &text, const std::string &why);

  std::unique_ptr<Parts> d_;
};

// The Join Network Game menu item: the join dialog, then, unless it is
// cancelled, a window of its own (from dataFolder) for the joined game,
// which lives until the player closes it. base and settings must outlive
// that window. Returns the session, or nothing when the dialog was cancelled.
ClientSession *JoinNetworkGameFromWindow(QWidget *parent, const QString &dataFolder,
                                         const Game &base, SettingsStore &settings,
                                         const WaitLimits &limits = kJoinWaitLimits);

} // namespace kordanth
