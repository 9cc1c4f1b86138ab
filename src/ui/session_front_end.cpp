/*
 * Each sync re-checks the menus against the game; statistics open modally, blocking until closed.
 */
#include "ui/session_front_end.h"

#include "ui/main_window.h"
#include "ui/menus.h"
#include "ui/statistics_window.h"

namespace kordanth {

void SessionFrontEnd::SyncMenus() { menus_.Sync(game_); }

void SessionFrontEnd::ShowStatistics() {
  StatisticsWindow stats(game_, &window_);
  stats.exec();
}

} // namespace kordanth
