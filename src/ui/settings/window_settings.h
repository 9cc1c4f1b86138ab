// The window's own preferences, kept with the game's settings: how fast
// computer turns are shown ("ComputerSpeed"), whether the game log is open
// ("GameLogOpen"), where it stood and how large it was ("GameLogGeometry"),
// the port a network game is hosted on ("NetworkPort"), whether sounds play
// ("Sound") and how loud ("SoundVolume"), and the main window's size
// ("WindowSize"), whether it was maximised or full screen
// ("WindowMaximized", "WindowFullScreen") and whether the first game of a
// run still shows its guide ("FirstGameGuide"): the speed and the volume by their
// names, the flags as the game's flags are written, the place as four numbers
// (left, top, width, height), the size as two (width, height), the port as a
// number. Each is written only once
// it differs from its default or the store already holds it, so that
// settings which never had them stay as they were.
#pragma once

#include <QRect>

#include <optional>

#include "storage/settings.h"
#include "ui/menus/computer_speed.h"
#include "ui/menus/sound_volume.h"

namespace kordanth {

// The port offered for hosting until another has been chosen.
constexpr int kDefaultNetworkPort = 47142;

struct WindowSettings {
  ComputerSpeed speed = kDefaultComputerSpeed;
  bool gameLogOpen = false;
  // Nothing until the game log has once been opened.
  std::optional<QRect> gameLogGeometry = std::nullopt;
  int networkPort = kDefaultNetworkPort;
  bool sound = true;
  SoundVolume soundVolume = kDefaultSoundVolume;
  // Nothing until the main window has once closed at another size than its least.
  std::optional<QSize> windowSize = std::nullopt;
  bool windowMaximized = false;
  bool windowFullScreen = false;
  // Until the player asks for it no more.
  bool firstGameGuide = true;
};

// A stored value that names no speed or volume, no flag, no place or size of
// a positive size, or no port from 1 to 65535 leaves the default.
WindowSettings LoadWindowSettings(SettingsStore &store);
void SaveWindowSettings(const WindowSettings &settings, SettingsStore &store);

} // namespace kordanth
