// The menu bar of the main window: Game, Prefs, Options and Help, with their
// captions, access keys, shortcuts and check marks. Every item reports its
// command; the check marks follow the game through Sync. A key of the key
// table typed while the bar holds the keyboard reports its command too.
#pragma once

#include <QObject>

#include <map>

#include "play/commands.h"

class QAction;
class QMenuBar;

namespace kordanth {

class GameMenus : public QObject {
  Q_OBJECT
public:
  // Builds the menus into bar, with the check marks of a freshly made window.
  explicit GameMenus(QMenuBar *bar);

  QAction *action(Command command) const { return actions_.at(command); }
  // The hidden separator before "Co&mmunication".
  QAction *hiddenSeparator() const { return hiddenSeparator_; }

  // Check marks from the game: the preferences, the step, fight till death,
  // the last chosen styles and card policy, and scenario building.
  void Sync(const Game &game);

signals:
  void triggered(Command command);

protected:
  // A menu closed with Escape (or Alt alone) leaves the bar holding the
  // keyboard and waiting for an access key, so that G would open the Game
  // menu. The key table comes first: the bar lets go of the keyboard and the
  // key's command is reported.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QMenuBar *bar_;
  std::map<Command, QAction *> actions_;
  QAction *hiddenSeparator_ = nullptr;
};

} // namespace kordanth
