// Every item of the window's menu bar, in the order the bar shows them, with
// the windows it belongs to. The bar is laid from this table alone; an item
// is found by its command, never by its caption or its place.
#pragma once

#include <QKeySequence>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "play/commands.h"
#include "ui/menus/computer_speed.h"
#include "ui/menus/language_choice.h"
#include "ui/menus/menu_window.h"
#include "ui/menus/sound_volume.h"

namespace kordanth {

// The windows an item belongs to.
struct MenuWindows {
  std::uint8_t bits;
  bool Has(MenuWindow window) const { return (bits & static_cast<std::uint8_t>(window)) != 0; }
  bool Within(MenuWindows other) const { return (bits & ~other.bits) == 0; }
};

// The items of the window's own that are no command of the game.
enum class WindowCommand {
  GameLog,
  FullScreen,
  HostNetworkGame,
  JoinNetworkGame,
  Sound,
  FirstGameGuide,
  Handbook,
};

// What an item reports when it is chosen: a command of the game, a computer
// speed, a sound volume, a language, or a command of the window's own.
using MenuCommand = std::variant<Command, ComputerSpeed, SoundVolume, Language, WindowCommand>;

// Who lays and answers a row: the game's commands (GameMenus), the window's
// own preferences and View menu (WindowMenus), the network items
// (NetworkMenus), the sound's (SoundMenus), the handbook's (HandbookMenu) and
// the language's (LanguageMenus). Each part goes into the places the table
// gives it among the parts laid before.
enum class MenuPart { Game, Window, Network, Sound, Help, Language };

enum class MenuRowKind {
  Submenu, // the rows up to its End are its items
  End,
  Item,
  Check,
  Choice, // one of the checkable items of its submenu, exactly one checked
  Separator,
};

struct MenuRow {
  MenuRowKind kind;
  MenuPart part;
  MenuWindows windows;
  const char *caption = nullptr; // with its access key, in English: the source of its translation
  std::optional<MenuCommand> command = std::nullopt;
  QKeySequence shortcut = {};
  bool checked = false; // in a window freshly made
  bool hidden = false;  // never shown, in any window
  // The translation context of the caption: the engine's for the names the
  // engine shows too.
  const char *captionContext = "Menu";
};

const std::vector<MenuRow> &MenuTable();

} // namespace kordanth
