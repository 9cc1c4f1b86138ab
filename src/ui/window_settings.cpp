#include "ui/window_settings.h"

#include "model/number_text.h"

namespace kordanth {

namespace {

constexpr const char *kSpeedName = "ComputerSpeed";
constexpr const char *kGameLogName = "GameLogOpen";

// Only once changed from its default, or when the store already holds it.
void WriteIfNeeded(SettingsStore &store, const char *name, const std::string &text,
                   bool isDefault) {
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
  return settings;
}

void SaveWindowSettings(const WindowSettings &settings, SettingsStore &store) {
  WriteIfNeeded(store, kSpeedName, kSpeedChoices[static_cast<std::size_t>(settings.speed)].name,
                settings.speed == kDefaultComputerSpeed);
  WriteIfNeeded(store, kGameLogName, SignedText(settings.gameLogOpen ? -1 : 0),
                !settings.gameLogOpen);
}

} // namespace kordanth
