// The sound's items of the Prefs menu, laid after the game menus: "S&ound"
// (on or off) and the "Sound &Volume" submenu (Low, Medium, High; one checked).
#pragma once

#include <QObject>

#include "ui/menus/sound_volume.h"

class QAction;
class QMenuBar;

namespace kordanth {

class MenuBarLayout;

class SoundMenus : public QObject {
  Q_OBJECT
public:
  explicit SoundMenus(QMenuBar *bar);

  QAction *soundAction() const;
  QAction *volumeAction(SoundVolume volume) const;

  void ShowSound(bool on);
  void ShowVolume(SoundVolume volume);

signals:
  void soundToggled(bool on);
  void volumeChosen(SoundVolume volume);

private:
  MenuBarLayout &layout_;
};

} // namespace kordanth
