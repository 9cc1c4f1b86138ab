// The lobby of a network game, before it starts: the seats (each seat's
// number in its colour, its type as in New Game, who sits there or "free",
// and whether that player is ready), who watches, the host's options, and
// the chat. The host's window places a player in another free remote seat,
// starts the game once every remote seat is taken and ready, or ends the
// hosting; a joined player's window takes a free remote seat and marks the
// player ready; a watcher's only chats. The window shows what it is given
// and asks for changes by its signals: nothing changes until the host's
// next table says so.
#pragma once

#include <QWidget>

#include <array>

#include "model/game_state.h"
#include "net/net_message.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kordanth {

class ChatPanel;
class OutlinedLabel;

enum class LobbyRole { Host, Player, Watcher };

class LobbyWindow : public QWidget {
  Q_OBJECT
public:
  // game gives the seats' colours and symbols.
  LobbyWindow(const Game &game, LobbyRole role, QWidget *parent = nullptr);

  void Show(const LobbyTable &table);
  // A player's own seat, from 0; -1 while none.
  void SetOwnSeat(int seat);
  // Whether Start Game can be pressed (the host's window only).
  void SetStartAllowed(bool allowed);
  // Why the last change asked for was not made, until the next table.
  void ShowProblem(const QString &problem);
  // Closes the window without it counting as cancelled: the game began.
  void Dismiss();

  ChatPanel *chat() const { return chat_; }
  QLabel *nameLabel(int seat) const { return rows_[Index(seat)].name; }
  QLabel *readyLabel(int seat) const { return rows_[Index(seat)].ready; }
  QLabel *typeLabel(int seat) const { return rows_[Index(seat)].type; }
  QComboBox *moveList(int seat) const { return rows_[Index(seat)].move; }
  QPushButton *takeSeatButton(int seat) const { return rows_[Index(seat)].take; }
  QLabel *watchersLabel() const { return watchers_; }
  QLabel *optionsLabel() const { return options_; }
  QLabel *statusLabel() const { return status_; }
  QPushButton *startButton() const { return start_; }
  QCheckBox *readyBox() const { return readyBox_; }
  QPushButton *cancelButton() const { return cancel_; }

signals:
  // The host places the player of seat from in the free remote seat to.
  void moveChosen(int from, int to);
  void seatChosen(int seat);
  void readyChosen(bool ready);
  void startChosen();
  // The window was closed or Cancel (Leave) pressed.
  void cancelled();

protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  struct Row {
    OutlinedLabel *seat = nullptr;
    QLabel *type = nullptr;
    QLabel *name = nullptr;
    QLabel *ready = nullptr;
    QComboBox *move = nullptr;   // the host's window only
    QPushButton *take = nullptr; // a player's window only
  };
  static std::size_t Index(int seat) { return static_cast<std::size_t>(seat); }

  void AddRow(QGridLayout *grid, int seat);
  void ShowRow(int seat);
  // The host's list of the free remote seats the player of seat may go to.
  void FillMoveList(int seat);
  void ShowStatus();
  // Centred over the main window while it shows, else on its screen, and
  // wholly on that screen.
  void Place();

  const Game &game_;
  LobbyRole role_;
  LobbyTable table_;
  int ownSeat_ = -1;
  std::array<Row, kSeats> rows_{};
  QLabel *watchers_ = nullptr;
  QLabel *options_ = nullptr;
  QLabel *status_ = nullptr;
  ChatPanel *chat_ = nullptr;
  QPushButton *start_ = nullptr;
  QCheckBox *readyBox_ = nullptr;
  QPushButton *cancel_ = nullptr;
  bool dismissed_ = false;
  bool placed_ = false;
};

} // namespace kordanth
