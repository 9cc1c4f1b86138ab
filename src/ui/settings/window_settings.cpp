/*
 * Turns the window's preferences to and from named text entries in the settings store. Loading
 * starts from the struct's defaults and replaces a value only when its entry holds something
 * valid: a known choice name, an offered turn-clock length, a port in range, or positive sizes.
 * Saving leaves out a value still at its default unless the store already holds that entry, so a
 * return to the default overwrites an older choice instead of leaving it standing.
 */
#include "ui/settings/window_settings.h"

#include <QString>
#include <QStringList>

#include <vector>

#include "model/number_text.h"

namespace kordanth {

namespace {

constexpr const char *kSpeedName = "ComputerSpeed";
constexpr const char *kGameLogName = "GameLogOpen";
constexpr const char *kGameLogPlaceName = "GameLogGeometry";
constexpr const char *kPortName = "NetworkPort";
constexpr const char *kTurnClockName = "TurnClock";
constexpr const char *kSoundName = "Sound";
constexpr const char *kVolumeName = "SoundVolume";
constexpr const char *kLanguageName = "Language";
constexpr const char *kWindowSizeName = "WindowSize";
constexpr const char *kMaximizedName = "WindowMaximized";
constexpr const char *kFullScreenName = "WindowFullScreen";
constexpr const char *kGuideName = "FirstGameGuide";
constexpr int kHighestPort = 65535;

// Only once changed from its default, or when the store already holds it.
void WriteIfNeeded(SettingsStore &store, const char *name, const std::string &text,
                   bool isDefault) {
  // Sound left on with no Sound entry writes nothing. Turning it off writes the off value, and
  // turning it back on then writes over that entry.
  if (!isDefault || store.Read(name))
    store.Write(name, text);
}

// Exactly count whole numbers apart by blanks.
std::optional<std::vector<int>> NumbersFromText(const std::string &text, qsizetype count) {
  // Splits on blanks only, and runs of blanks count as one. Any other separator leaves a field
  // that fails to parse.
  const QStringList fields = QString::fromStdString(text).split(' ', Qt::SkipEmptyParts);
  // Any count other than the one asked for, more or fewer, rejects the whole text.
  if (fields.size() != count)
    return std::nullopt;
  std::vector<int> numbers;
  for (const QString &field : fields) {
    bool ok = false;
    numbers.push_back(field.toInt(&ok));
    // One field that is not a whole number rejects all of them; no partial list is returned.
    if (!ok)
      return std::nullopt;
  }
  return numbers;
}

std::optional<QRect> PlaceFromText(const std::string &text) {
  const auto numbers = NumbersFromText(text, 4);
  if (!numbers)
    return std::nullopt;
  const QRect place((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
  // A zero or negative width or height gives no place: "10 20 0 300" yields nothing.
  return place.width() > 0 && place.height() > 0 ? std::optional(place) : std::nullopt;
}

std::optional<QSize> SizeFromText(const std::string &text) {
  const auto numbers = NumbersFromText(text, 2);
  if (!numbers)
    return std::nullopt;
  const QSize size((*numbers)[0], (*numbers)[1]);
  return size.width() > 0 && size.height() > 0 ? std::optional(size) : std::nullopt;
}

// On passes -1 to SignedText and off passes 0. Loading takes any nonzero leading number as on, so
// both read back correctly.
std::string FlagText(bool on) { return SignedText(on ? -1 : 0); }

std::string PlaceText(const QRect &place) {
  return QStringLiteral("%1 %2 %3 %4")
      .arg(place.left())
      .arg(place.top())
      .arg(place.width())
      .arg(place.height())
      .toStdString();
}

} // namespace

WindowSettings LoadWindowSettings(SettingsStore &store) {
  WindowSettings settings;
  if (const auto text = store.Read(kSpeedName)) {
    // Names are compared exactly, case included; an unknown name leaves the default speed.
    for (const SpeedChoice &choice : kSpeedChoices) {
      if (*text == choice.name)
        settings.speed = choice.speed;
    }
  }
  if (const auto text = store.Read(kGameLogName))
    settings.gameLogOpen = LeadingNumber(*text) != 0;
  if (const auto text = store.Read(kGameLogPlaceName))
    settings.gameLogGeometry = PlaceFromText(*text);
  if (const auto text = store.Read(kWindowSizeName))
    settings.windowSize = SizeFromText(*text);
  if (const auto text = store.Read(kMaximizedName))
    settings.windowMaximized = LeadingNumber(*text) != 0;
  if (const auto text = store.Read(kFullScreenName))
    settings.windowFullScreen = LeadingNumber(*text) != 0;
  if (const auto text = store.Read(kGuideName))
    settings.firstGameGuide = LeadingNumber(*text) != 0;
  if (const auto text = store.Read(kPortName)) {
    // The range is checked on the double before the cast, so 0, negatives and values above 65535
    // leave the default port.
    const double port = LeadingNumber(*text);
    if (port >= 1 && port <= kHighestPort)
      settings.networkPort = static_cast<int>(port);
  }
  if (const auto text = store.Read(kTurnClockName)) {
    const double minutes = LeadingNumber(*text);
    for (int offered : kTurnClockMinutes) {
      // Only a length the menu offers is taken; any other number leaves the default.
      if (minutes == offered)
        settings.turnClockMinutes = offered;
    }
  }
  if (const auto text = store.Read(kSoundName))
    settings.sound = LeadingNumber(*text) != 0;
  if (const auto text = store.Read(kVolumeName)) {
    for (const VolumeChoice &choice : kVolumeChoices) {
      if (*text == choice.name)
        settings.soundVolume = choice.volume;
    }
  }
  if (const auto text = store.Read(kLanguageName)) {
    for (const LanguageChoice &choice : kLanguageChoices) {
      if (*text == choice.name)
        settings.language = choice.language;
    }
  }
  return settings;
}

void SaveWindowSettings(const WindowSettings &settings, SettingsStore &store) {
  // The enum's value indexes the choice table, so the table must list the speeds in the enum's
  // order. The volume and language tables below rely on the same rule.
  WriteIfNeeded(store, kSpeedName, kSpeedChoices[static_cast<std::size_t>(settings.speed)].name,
                settings.speed == kDefaultComputerSpeed);
  WriteIfNeeded(store, kGameLogName, FlagText(settings.gameLogOpen), !settings.gameLogOpen);
  // Written whenever the log has a place, with no default check. A log never placed writes nothing
  // and leaves any older entry as it was.
  if (settings.gameLogGeometry)
    store.Write(kGameLogPlaceName, PlaceText(*settings.gameLogGeometry));
  WriteIfNeeded(store, kPortName, PlainText(settings.networkPort),
                settings.networkPort == kDefaultNetworkPort);
  // Zero minutes counts as the default here.
  WriteIfNeeded(store, kTurnClockName, PlainText(settings.turnClockMinutes),
                settings.turnClockMinutes == 0);
  WriteIfNeeded(store, kSoundName, SignedText(settings.sound ? -1 : 0), settings.sound);
  WriteIfNeeded(store, kVolumeName,
                kVolumeChoices[static_cast<std::size_t>(settings.soundVolume)].name,
                settings.soundVolume == kDefaultSoundVolume);
  WriteIfNeeded(store, kLanguageName,
                kLanguageChoices[static_cast<std::size_t>(settings.language)].name,
                settings.language == kDefaultLanguage);
  // The size, like the log's place, is written only when known and is never compared with a
  // default.
  if (settings.windowSize) {
    store.Write(kWindowSizeName, QStringLiteral("%1 %2")
                                     .arg(settings.windowSize->width())
                                     .arg(settings.windowSize->height())
                                     .toStdString());
  }
  WriteIfNeeded(store, kMaximizedName, FlagText(settings.windowMaximized),
                !settings.windowMaximized);
  WriteIfNeeded(store, kFullScreenName, FlagText(settings.windowFullScreen),
                !settings.windowFullScreen);
  // The guide's flag counts as the default while on, so its entry first appears once the player
  // turns the guide off.
  WriteIfNeeded(store, kGuideName, FlagText(settings.firstGameGuide), settings.firstGameGuide);
}

} // namespace kordanth
