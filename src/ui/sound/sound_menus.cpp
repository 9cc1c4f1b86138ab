/*
 * Connects the Sound part of the shared menu bar layout to this object's signals, and checks items
 * to mirror the current settings. A volume item emits volumeChosen with the volume it was laid
 * for. Every other item in the part forwards its toggle as soundToggled. The object is parented to
 * the bar.
 */
#include "ui/sound/sound_menus.h"

#include <QAction>
#include <QMenuBar>

#include "ui/menus/menu_bar_layout.h"

namespace kordanth {

SoundMenus::SoundMenus(QMenuBar *bar) : QObject(bar), layout_(MenuBarLayout::Of(bar)) {
  for (const auto &[item, action] : layout_.Lay(MenuPart::Sound)) {
    if (const auto *volume = std::get_if<SoundVolume>(&item)) {
      connect(action, &QAction::triggered, this,
              [this, chosen = *volume] { emit volumeChosen(chosen); });
    } else {
      connect(action, &QAction::triggered, this, &SoundMenus::soundToggled);
    }
  }
}

QAction *SoundMenus::soundAction() const { return layout_.action(WindowCommand::Sound); }

QAction *SoundMenus::volumeAction(SoundVolume volume) const { return layout_.action(volume); }

void SoundMenus::ShowSound(bool on) { soundAction()->setChecked(on); }

void SoundMenus::ShowVolume(SoundVolume volume) { volumeAction(volume)->setChecked(true); }

} // namespace kordanth
