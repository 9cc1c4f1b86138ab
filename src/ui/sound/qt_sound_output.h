// The sounds through Qt Multimedia, from the WAV files of a folder. Nothing is
// loaded and no audio device is looked for until the first sound: start-up
// pays nothing for them. Without an audio device every sound is left out,
// with no message and no wait.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "ui/sound/sound_output.h"

class QSoundEffect;

namespace kordanth {

// Whether the system offers a device to play sound on.
bool AudioOutputPresent();

class QtSoundOutput : public SoundOutput {
public:
  // folder holds one WAV file for each sound; hasDevice is asked once,
  // before the first sound.
  explicit QtSoundOutput(QString folder, std::function<bool()> hasDevice = AudioOutputPresent);
  ~QtSoundOutput() override;

  void Play(Sound sound, double gain) override;
  // Known once a sound was asked for: whether sounds reach a device.
  std::optional<bool> audible() const { return audible_; }

private:
  void Load();

  QString folder_;
  std::function<bool()> hasDevice_;
  std::optional<bool> audible_;
  std::array<std::unique_ptr<QSoundEffect>, kSounds.size()> effects_;
};

// The file of a sound, within the sounds folder.
QString SoundFileName(Sound sound);

} // namespace kordanth
