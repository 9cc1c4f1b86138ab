#include "ui/menus/network_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/menus/window_menus.h"

namespace kordanth {

NetworkMenus::NetworkMenus(QMenuBar *bar) : QObject(bar) {
  QMenu *game = MenuCalled(bar, QStringLiteral("&Game"));
  QAction *exit = game->actions().last();
  host_ = new QAction(QStringLiteral("&Host Network Game..."), game);
  join_ = new QAction(QStringLiteral("&Join Network Game..."), game);
  game->insertAction(exit, host_);
  game->insertAction(exit, join_);
  game->insertSeparator(exit);
}

} // namespace kordanth
