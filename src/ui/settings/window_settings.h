// The window's own preferences, kept with the game's settings: how fast
// computer turns are shown ("ComputerSpeed"), whether the game log is open
// ("GameLogOpen"), where it stood and how large it was ("GameLogGeometry"),
// the port a network game is hosted on ("NetworkPort"), the limit on each of
// its remote turns ("TurnClock", in minutes, 0 for none), whether sounds play
// ("Sound") and how loud ("SoundVolume"), the language ("Language"), the
// main window's size ("WindowSize"), whether it was maximised or full screen
// ("WindowMaximized", "WindowFullScreen") and whether the first game of a
// run still shows its guide ("FirstGameGuide"): the speed, the volume and the
// language by their
// names, the flags as the game's flags are written, the place as four numbers
// (left, top, width, height), the size as two (width, height), the port as a
// number. Each is written only once
// it differs from its default or the store already holds it, so that
// settings which never had them stay as they were.
#pragma once

#include <QRect>

#include <array>
#include <optional>

#include "storage/settings.h"
#include "ui/menus/computer_speed.h"
#include "ui/menus/language_choice.h"
#include "ui/menus/sound_volume.h"

namespace kordanth {

// The port offered for hosting until another has been chosen.
constexpr int kDefaultNetworkPort = 47142;
// The limits a host may set on each remote turn, in minutes; 0 is none, the
// default.
inline constexpr std::array<int, 5> kTurnClockMinutes = {0, 1, 2, 5, 10};

struct WindowSettings {
  ComputerSpeed speed = kDefaultComputerSpeed;
  bool gameLogOpen = false;
  // Nothing until the game log has once been opened.
  std::optional<QRect> gameLogGeometry = std::nullopt;
  int networkPort = kDefaultNetworkPort;
  int turnClockMinutes = 0; // one of kTurnClockMinutes
  bool sound = true;
  SoundVolume soundVolume = kDefaultSoundVolume;
  // Read at start-up only: a change takes effect at the next start.
  Language language = kDefaultLanguage;
  // Nothing until the main window has once closed at another size than its least.
  std::optional<QSize> windowSize = std::nullopt;
  bool windowMaximized = false;
  bool windowFullScreen = false;
  // Until the player asks for it no more.
  bool firstGameGuide = true;
};

// A stored value that names no speed, volume or language, no flag, no place or size of
// a positive size, no port from 1 to 65535, or no turn clock of
// kTurnClockMinutes leaves the default.
WindowSettings LoadWindowSettings(SettingsStore &store);
void SaveWindowSettings(const WindowSettings &settings, SettingsStore &store);

} // namespace kordanth
