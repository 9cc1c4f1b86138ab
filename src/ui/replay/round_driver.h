// Plays the round loop from the window's event loop, one turn per pass, so
// that menus, keys and the close box act between any two computer turns. A
// command that runs with its dialogs holds the driver, so that no turn is
// played underneath a question, and the round loop is never entered again
// from inside one of its own message boxes.
//
// In a game with an Expert seat every pass first thinks the turn ahead on a
// worker thread (ExpertThinking) and plays it once the thought is done, so
// that the event loop stays free while the Expert plans. No turn is played
// while the worker runs; a command that changes the game abandons the
// thought first, and the driver thinks again about the game then on the board.
#pragma once

#include <QObject>
#include <QTimer>

#include "model/front_end.h"
#include "ui/replay/expert_thinking.h"

namespace kordanth {

class RoundDriver : public QObject {
  Q_OBJECT
public:
  // thinker thinks the next turn ahead for the context's planner.
  RoundDriver(Context &ctx, AheadThinker thinker);

  // Plays on at the next pass of the event loop when a turn that needs no
  // human input is due.
  void PlayOn();
  // No further turn is played: the window is closing.
  void Stop();
  // Stops thinking about the next turn, before a change of the game.
  void AbandonThinking();
  ExpertThinking &thinking() { return thinking_; }

  // While one is alive no turn is played; the last one to go plays on.
  class Hold {
  public:
    explicit Hold(RoundDriver &driver);
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

  private:
    RoundDriver &driver_;
  };

signals:
  // A turn has been played, or the game has ended.
  void turnPlayed();

private:
  void PlayOneTurn();
  // The game has a seat the context's planner plays.
  bool HasPlannedSeat() const;

  Context &ctx_;
  QTimer timer_;
  ExpertThinking thinking_;
  // The next pass has been thought ahead.
  bool thoughtAhead_ = false;
  int holds_ = 0;
  bool playing_ = false;
  bool stopped_ = false;
};

} // namespace kordanth
