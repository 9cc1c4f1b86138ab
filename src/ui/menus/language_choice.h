// The language the window speaks: the system's, or one chosen in Prefs,
// which takes effect at the next start.
#pragma once

#include <QtGlobal>

#include <array>

namespace kordanth {

enum class Language { SystemDefault, English, German };

inline constexpr Language kDefaultLanguage = Language::SystemDefault;

struct LanguageChoice {
  Language language;
  const char *caption; // the menu item, with its access key
  const char *name;    // as the settings keep it
};

// Each language is named in its own words, so that a player who cannot read
// the window's language still finds their own.
inline constexpr std::array<LanguageChoice, 3> kLanguageChoices{{
    {Language::SystemDefault, QT_TRANSLATE_NOOP("Menu", "System &Default"), "System"},
    {Language::English, QT_TRANSLATE_NOOP("Menu", "&English"), "English"},
    {Language::German, QT_TRANSLATE_NOOP("Menu", "&Deutsch"), "German"},
}};

} // namespace kordanth
