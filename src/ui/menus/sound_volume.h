// How loud the window's sounds play: a few steps, from the Prefs menu.
#pragma once

#include <QtGlobal>

#include <array>

namespace kordanth {

enum class SoundVolume { Low, Medium, High };

inline constexpr SoundVolume kDefaultSoundVolume = SoundVolume::High;

struct VolumeChoice {
  SoundVolume volume;
  const char *caption; // the menu item, with its access key
  const char *name;    // as the settings keep it
  double gain;         // of the sound as its file holds it, 0 to 1
};

inline constexpr std::array<VolumeChoice, 3> kVolumeChoices{{
    {SoundVolume::Low, QT_TRANSLATE_NOOP("Menu", "&Low"), "Low", 0.25},
    {SoundVolume::Medium, QT_TRANSLATE_NOOP("Menu", "&Medium"), "Medium", 0.5},
    {SoundVolume::High, QT_TRANSLATE_NOOP("Menu", "&High"), "High", 1.0},
}};

inline double VolumeGain(SoundVolume volume) {
  return kVolumeChoices[static_cast<std::size_t>(volume)].gain;
}

} // namespace kordanth
