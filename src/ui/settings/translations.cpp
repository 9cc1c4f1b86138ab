/*
 * For German, installs the program's translations from its resources, Qt's own from the Qt
 * install, and a text hook for the engine. Any other locale installs no translator.
 */
#include "ui/settings/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "model/text_catalogue.h"

namespace kordanth {

namespace {

// A translator owned by the application, installed only when its file loads.
void InstallTranslator(const QLocale &locale, const QString &file, const QString &folder) {
  // The application is its parent, so it lives as long as the application; it is deleted at once
  // when its file does not load.
  auto *translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, file, QStringLiteral("_"), folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// The engine's texts are UTF-8, as Qt hands its strings over.
std::string TranslateEngineText(const char *source) {
  return QCoreApplication::translate("Engine", source).toStdString();
}

} // namespace

QLocale WindowLocale(Language choice, const QLocale &system) {
  const bool systemGerman = system.language() == QLocale::German;
  const bool german =
      choice == Language::German || (choice == Language::SystemDefault && systemGerman);
  // A choice that matches what the system speaks keeps the system locale with its country and
  // formats: English chosen on a French system keeps the French locale, since neither is German.
  if (german == systemGerman)
    return system;
  return german ? QLocale(QLocale::German, QLocale::Germany)
                : QLocale(QLocale::English, QLocale::UnitedStates);
}

void InstallTranslations(const QLocale &locale) {
  // Only a locale that differs from the system's is made the default.
  if (locale != QLocale::system())
    QLocale::setDefault(locale);
  if (locale.language() != QLocale::German)
    return;
  InstallTranslator(locale, QStringLiteral("kordanth"), QStringLiteral(":/translations"));
  InstallTranslator(locale, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  SetTextTranslator(&TranslateEngineText);
}

} // namespace kordanth
