// A playing main window for tests: the shipped map, a seeded generator,
// settings in memory (computer turns shown at once), and the session that
// wires them together, with the headers of the session's parts the tests
// reach through it.
#pragma once

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "model/front_end.h"
#include "play/round_loop.h"
#include "support/memory_settings_store.h"
#include "ui/board/main_window.h"
#include "ui/dialogs/game_log.h"
#include "ui/front_end/window_front_end.h"
#include "ui/input/map_guide.h"
#include "ui/input/map_mouse.h"
#include "ui/menus/menus.h"
#include "ui/menus/network_menus.h"
#include "ui/menus/window_menus.h"
#include "ui/network/network_hosting.h"
#include "ui/replay/round_driver.h"
#include "ui/replay/round_skip.h"
#include "ui/replay/turn_replay.h"
#include "ui/session/game_session.h"
#include "ui/settings/window_settings.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth::testing {

class PlayingTable {
public:
  // stored: the settings as an earlier run left them; the sounds go to
  // sound, or nowhere.
  explicit PlayingTable(std::uint32_t seed = 7, std::map<std::string, std::string> stored = {},
                        SoundOutput *sound = nullptr);

  Game game;
  Generator gen;
  MemorySettingsStore settings;
  // The data folder where the session keeps the game in progress.
  QTemporaryDir data;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<GameSession> session;

  Context &ctx() { return session->context(); }

  // A game between seat 0 (a human) and seat 1 (a Dummy, or the type given)
  // on the board as owner(country) says, every country with the same armies;
  // seat 0 plays first. Returns when the round loop waits for seat 0.
  void PlayFrom(const std::function<int(int)> &owner, int armies,
                PlayerType second = PlayerType::Dummy);

  // Lets the session's round driver play on until a human turn waits or no
  // game runs any more; fails the test after 20 s.
  void WaitForTheLoop();
  // A click on the End Turn button, then the turns that follow it.
  void EndTurn();

  // A press and release of the mouse button over a country label, or a
  // typed key; then the turns that follow when the action ended a turn.
  void Click(int country, Qt::MouseButton button = Qt::LeftButton);
  void Key(char typed);
  // A click on the menu bar's menu of this caption (with its access key);
  // the menu, or nothing when the bar has no such menu.
  QMenu *OpenMenu(const QString &caption);
};

// An own country of the seat with an enemy neighbour, the one with most
// armies, and that neighbour.
std::pair<int, int> AttackFromTo(const Game &game, int seat);

} // namespace kordanth::testing
