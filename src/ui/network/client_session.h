// The window of a player who joined a network game: it shows the host's game
// as every state message brings it and sends the player's clicks and answers
// to the host, which alone plays the game. The window's labels are drawn from
// the session's own copy of the last state, with the cards of the player's
// own seat only. Nothing here changes the host's game except through the
// messages of the protocol (docs/network_protocol.md).
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "model/front_end.h"
#include "net/game_client.h"
#include "storage/settings.h"
#include "ui/dialogs/game_log.h"
#include "ui/front_end/window_front_end.h"
#include "ui/input/map_mouse.h"
#include "ui/input/trade_in_clicks.h"
#include "ui/menus/window_menus.h"
#include "ui/network/state_replay.h"
#include "ui/replay/replay_view.h"
#include "ui/replay/step_clock.h"
#include "ui/replay/turn_replay.h"

class QWidget;

namespace kordanth {

class MainWindow;
class MapGuide;

// The window front end of a joined seat: whichever seat's cards the engine's
// display asks for, the labels show only the player's own hand.
class SeatFrontEnd : public WindowFrontEnd {
public:
  SeatFrontEnd(MainWindow &window, const Game &game, const int &seat)
      : WindowFrontEnd(window, game, MenuWindow::Joined), seat_(seat) {}
  void UpdateCardsLabel(int seat) override;

private:
  const int &seat_;
};

// How long a join from the window waits for the connection, and then for
// the seat. Once seated, the host may stay silent while its players think.
inline constexpr WaitLimits kJoinWaitLimits{std::chrono::seconds(15), std::chrono::seconds(30)};

class ClientSession : public QObject {
  Q_OBJECT
public:
  // base is the game after the start-up, with the map every state is read
  // over. The session belongs to window and goes with it; closing the
  // window leaves the game.
  ClientSession(MainWindow &window, const Game &base, SettingsStore &settings);
  ~ClientSession() override;

  // Connects to the host and asks for a seat with code, as typed. The window
  // is shown once the host gives a seat; a join that takes longer than
  // limits is given up as a refused one.
  void Join(const QString &address, quint16 port, const std::string &code,
            const WaitLimits &limits = kJoinWaitLimits);

  // The last state received, or the base before the first.
  const Game &game() const { return game_; }
  // The seat the host gave, from 0; -1 before.
  int seat() const { return seat_; }
  // The exact saved-game text of the last state; empty before the first.
  const std::string &lastState() const { return lastState_; }
  // Whether this window played its own way to the last state, and so showed
  // it step by step, rather than taking it as it came.
  bool playedLastState() const { return played_; }
  // Whether the game waits for this player's click.
  bool OwnTurnWaits() const;

  // Writes the last state as a saved game at path: the failure, or nothing.
  std::optional<std::string> SaveLastStateAs(const std::string &path) const;
  // The save dialog until the last state is saved or the player gives up.
  void SaveLastState();

  WindowFrontEnd &frontEnd() { return ui_; }
  MapGuide &guide() { return *guide_; }
  MapMouse &mapMouse() { return mouse_; }
  TurnReplay &replay() { return replay_; }
  GameLog &gameLog() { return *log_; }
  WindowMenus &windowMenus() { return *windowMenus_; }

signals:
  void stateReceived();
  // The game is over for this window: the result line, or why the
  // connection ended. Sent once, after the player has been told.
  void closed(const QString &why);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void On(const SeatGiven &given);
  void On(const GameSnapshot &snapshot);
  void On(const QuestionAsked &question);
  void On(const ActionDenied &denied);
  void On(const SeatAway &away);
  void On(const Refused &refused);
  void On(const GameEnded &ended);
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

  MainWindow &window_;
  const Game base_;
  SettingsStore &settings_;
  Game game_;
  Generator gen_;
  int seat_ = -1;
  std::string lastState_;
  SeatFrontEnd ui_;
  Context ctx_;
  // The computer turns and the player's own clicks, played again here and
  // shown at the player's own computer speed, with the game log.
  TimerStepClock clock_;
  TurnReplay replay_;
  GameLog *log_;
  WindowMenus *windowMenus_;
  ReplayView replayView_;
  ReplayFrontEnd paced_;
  // The clicks sent and not yet answered by a state or a refusal, and the
  // player's answers to the questions about the first of them.
  std::deque<PlayerAction> sent_;
  GivenAnswers answers_;
  MapMouse mouse_;
  TradeInClicks tradeInClicks_;
  MapGuide *guide_ = nullptr;
  GameClient client_;
  bool played_ = false;
  std::string ruleHint_;
  bool finished_ = false;
  bool leaving_ = false;
};

// The Join Network Game menu item: the join dialog, then, unless it is
// cancelled, a window of its own (from dataFolder) for the joined game,
// which lives until the player closes it. base and settings must outlive
// that window. Returns the session, or nothing when the dialog was cancelled.
ClientSession *JoinNetworkGameFromWindow(QWidget *parent, const QString &dataFolder,
                                         const Game &base, SettingsStore &settings,
                                         const WaitLimits &limits = kJoinWaitLimits);

} // namespace kordanth
