// The short sounds the window plays, and the port they go out through: the
// program plays them with Qt Multimedia, the tests give a null output or one
// that records them.
#pragma once

#include <array>

namespace kordanth {

// The dice, then the others in rising order of news: when one moment calls
// for several of them, the last says the most.
enum class Sound { Dice, YourTurn, Conquest, Continent, KnockedOut, Winner };

inline constexpr std::array<Sound, 6> kSounds{Sound::Dice,      Sound::YourTurn,   Sound::Conquest,
                                              Sound::Continent, Sound::KnockedOut, Sound::Winner};

class SoundOutput {
public:
  virtual ~SoundOutput() = default;
  // gain: 0 to 1 of the sound as recorded. Returns at once.
  virtual void Play(Sound sound, double gain) = 0;
};

class NullSoundOutput : public SoundOutput {
public:
  void Play(Sound, double) override {}
};

} // namespace kordanth
