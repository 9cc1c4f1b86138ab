// The "&Language" submenu at the end of Prefs (the system's default, English,
// Deutsch; one checked), laid after the window's menus.
#pragma once

#include <QObject>

#include "ui/menus/language_choice.h"

class QMenuBar;

namespace kordanth {

class MenuBarLayout;

class LanguageMenus : public QObject {
  Q_OBJECT
public:
  explicit LanguageMenus(QMenuBar *bar);

  void ShowLanguage(Language language);

signals:
  void languageChosen(Language language);

private:
  MenuBarLayout &layout_;
};

} // namespace kordanth
