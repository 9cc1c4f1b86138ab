// The game's items of the window's menu bar: Game, Prefs, Options and Help,
// with their captions, access keys, shortcuts and check marks, as the menu
// table lays them for the window. Every item reports its command; the check
// marks follow the game through Sync. A key of the key table typed while the
// bar holds the keyboard reports its command too.
#pragma once

#include <QObject>

#include "play/commands.h"
#include "ui/menus/menu_window.h"

class QAction;
class QMenuBar;

namespace kordanth {

class MenuBarLayout;

class GameMenus : public QObject {
  Q_OBJECT
public:
  // Lays the game's menus into bar, with the check marks of a freshly made
  // window; the window's other menus are laid after these.
  explicit GameMenus(QMenuBar *bar, MenuWindow window = MenuWindow::Local);

  QAction *action(Command command) const;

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
  MenuBarLayout &layout_;
};

} // namespace kordanth
