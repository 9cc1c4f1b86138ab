/*
 * Reads and writes the window's speed, game-log flag and network port by name; a missing or
 * unusable stored value keeps the default, and a value is written only when it is not the default
 * or the store already holds it.
 */
#include "ui/window_settings.h"

#include "model/number_text.h"

namespace kordanth {

namespace {

constexpr const char *kSpeedName = "ComputerSpeed";
constexpr const char *kGameLogName = "GameLogOpen";
constexpr const char *kPortName = "NetworkPort";
constexpr int kHighestPort = 65535;

// Only once changed from its default, or when the store already holds it.
void WriteIfNeeded(SettingsStore &store, const char *name, const std::string &text,
                   bool isDefault) {
  // A default is still written over a stored value, so that switching back to the default takes
  // effect.
  if (!isDefault || store.Read(name))
    store.Write(name, text);
}

} // namespace

WindowSettings LoadWindowSettings(SettingsStore &store) {
  WindowSettings settings;
  if (const auto text = store.Read(kSpeedName)) {
    for (const SpeedChoice &choice : kSpeedChoices) {
      if (*text == choice.name)
        settings.speed = choice.speed;
    }
  }
  if (const auto text = store.Read(kGameLogName))
    settings.gameLogOpen = LeadingNumber(*text) != 0;
  if (const auto text = store.Read(kPortName)) {
    const double port = LeadingNumber(*text);
    // The range check comes before the cast, so only a port from 1 to 65535 is turned into an int.
    if (port >= 1 && port <= kHighestPort)
      settings.networkPort = static_cast<int>(port);
  }
  return settings;
}

void SaveWindowSettings(const WindowSettings &settings, SettingsStore &store) {
  WriteIfNeeded(store, kSpeedName, kSpeedChoices[static_cast<std::size_t>(settings.speed)].name,
                settings.speed == kDefaultComputerSpeed);
  // An open log is written as -1 and a closed one as 0; loading takes any non-zero number as open.
  WriteIfNeeded(store, kGameLogName, SignedText(settings.gameLogOpen ? -1 : 0),
                !settings.gameLogOpen);
  WriteIfNeeded(store, kPortName, PlainText(settings.networkPort),
                settings.networkPort == kDefaultNetworkPort);
}

} // namespace kordanth
