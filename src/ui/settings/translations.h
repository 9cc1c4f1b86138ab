// The window's language: English as the program is written, or German from
// the translations built into the program, with Qt's own for its dialogs'
// buttons. The engine's texts are translated through the same translators.
#pragma once

#include <QLocale>

#include "ui/menus/language_choice.h"

namespace kordanth {

// The locale the window speaks with: the system's, unless the player chose a
// language the system does not speak.
QLocale WindowLocale(Language choice, const QLocale &system);

// Loads the translations for the locale (none for English, so that every
// text stays exactly as written), hands the engine its translator and makes
// the locale the default one. Call once, after the application is made and
// before any window or game is.
void InstallTranslations(const QLocale &locale);

} // namespace kordanth
