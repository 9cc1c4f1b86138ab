// Plays the round loop from the window's event loop, one turn per pass, so
// that menus, keys and the close box act between any two computer turns. A
// command that runs with its dialogs holds the driver, so that no turn is
// played underneath a question, and the round loop is never entered again
// from inside one of its own message boxes.
#pragma once

#include <QObject>
#include <QTimer>

#include "model/front_end.h"

namespace kordanth {

class RoundDriver : public QObject {
  Q_OBJECT
public:
  explicit RoundDriver(Context &ctx);

  // Plays on at the next pass of the event loop when a turn that needs no
  // human input is due.
  void PlayOn();
  // No further turn is played: the window is closing.
  void Stop();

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

  Context &ctx_;
  QTimer timer_;
  int holds_ = 0;
  bool playing_ = false;
  bool stopped_ = false;
};

} // namespace kordanth
