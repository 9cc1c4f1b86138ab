#include "ui/window_settings.h"

#include "model/number_text.h"

namespace kordanth {

namespace {

constexpr const char *kSpeedName = "ComputerSpeed";
constexpr const char *kGameLogName = "GameLogOpen";

// Written as the game's settings write theirs: a signed-number text.
void WriteIfNeeded(SettingsStore &store, const char *name, int value, int byDefault) {
  if (value != byDefault || store.Read(name))
    store.Write(name, SignedText(value));
}

} // namespace

WindowSettings LoadWindowSettings(SettingsStore &store) {
  WindowSettings settings;
  if (const auto text = store.Read(kSpeedName)) {
    const double number = LeadingNumber(*text);
    for (const SpeedChoice &choice : kSpeedChoices) {
      if (number == static_cast<int>(choice.speed))
        settings.speed = choice.speed;
    }
  }
  if (const auto text = store.Read(kGameLogName))
    settings.gameLogOpen = LeadingNumber(*text) != 0;
  return settings;
}

void SaveWindowSettings(const WindowSettings &settings, SettingsStore &store) {
  WriteIfNeeded(store, kSpeedName, static_cast<int>(settings.speed),
                static_cast<int>(kDefaultComputerSpeed));
  WriteIfNeeded(store, kGameLogName, settings.gameLogOpen ? -1 : 0, 0);
}

} // namespace kordanth
