/*
 * Lays the network items before Exit in the Game menu of the bar's existing layout, and keeps both
 * actions.
 */
#include "ui/menus/network_menus.h"

#include <QMenuBar>

#include "ui/menus/menu_bar_layout.h"

namespace kordanth {

NetworkMenus::NetworkMenus(QMenuBar *bar) : QObject(bar) {
  MenuBarLayout &layout = MenuBarLayout::Of(bar);
  layout.Lay(MenuPart::Network);
  host_ = layout.action(WindowCommand::HostNetworkGame);
  join_ = layout.action(WindowCommand::JoinNetworkGame);
}

} // namespace kordanth
