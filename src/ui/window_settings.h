// The window's own preferences, kept with the game's settings: how fast
// computer turns are shown ("ComputerSpeed") and whether the game log is open
// ("GameLogOpen"): the speed by its name, the flag as the game's flags are
// written. Each is written only once it differs from its default or
// the store already holds it, so that settings which never had them stay as
// they were.
#pragma once

#include "storage/settings.h"
#include "ui/computer_speed.h"

namespace kordanth {

struct WindowSettings {
  ComputerSpeed speed = kDefaultComputerSpeed;
  bool gameLogOpen = false;
};

// A stored value that names no speed, or no flag, leaves the default.
WindowSettings LoadWindowSettings(SettingsStore &store);
void SaveWindowSettings(const WindowSettings &settings, SettingsStore &store);

} // namespace kordanth
