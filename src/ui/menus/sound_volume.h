// How loud the window's sounds play: a few steps, from the Prefs menu.
#pragma once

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
    {SoundVolume::Low, "&Low", "Low", 0.25},
    {SoundVolume::Medium, "&Medium", "Medium", 0.5},
    {SoundVolume::High, "&High", "High", 1.0},
}};

inline double VolumeGain(SoundVolume volume) {
  return kVolumeChoices[static_cast<std::size_t>(volume)].gain;
}

} // namespace kordanth
