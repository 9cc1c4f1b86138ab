/*
 * Each Language item laid into the menu bar emits languageChosen with its language. ShowLanguage
 * only moves the check mark; it does not trigger the action, so nothing is emitted.
 */
#include "ui/settings/language_menus.h"

#include <QAction>
#include <QMenuBar>

#include "ui/menus/menu_bar_layout.h"

namespace kordanth {

LanguageMenus::LanguageMenus(QMenuBar *bar) : QObject(bar), layout_(MenuBarLayout::Of(bar)) {
  for (const auto &[item, action] : layout_.Lay(MenuPart::Language)) {
    connect(action, &QAction::triggered, this,
            [this, chosen = std::get<Language>(item)] { emit languageChosen(chosen); });
  }
}

void LanguageMenus::ShowLanguage(Language language) { layout_.action(language)->setChecked(true); }

} // namespace kordanth
