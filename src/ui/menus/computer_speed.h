// How fast the window shows a computer turn: at once, or step by step with
// each step on screen for a while.
#pragma once

#include <QtGlobal>

#include <array>

namespace kordanth {

enum class ComputerSpeed { Instant, Fast, Normal, Slow };

inline constexpr ComputerSpeed kDefaultComputerSpeed = ComputerSpeed::Normal;

struct SpeedChoice {
  ComputerSpeed speed;
  const char *caption; // the menu item, with its access key
  const char *name;    // as the settings keep it
  int stepMilliseconds;
};

inline constexpr std::array<SpeedChoice, 4> kSpeedChoices{{
    {ComputerSpeed::Instant, QT_TRANSLATE_NOOP("Menu", "&Instant"), "Instant", 0},
    {ComputerSpeed::Fast, QT_TRANSLATE_NOOP("Menu", "&Fast"), "Fast", 100},
    {ComputerSpeed::Normal, QT_TRANSLATE_NOOP("Menu", "&Normal"), "Normal", 400},
    {ComputerSpeed::Slow, QT_TRANSLATE_NOOP("Menu", "&Slow"), "Slow", 1000},
}};

// How long one step stays on screen.
inline int StepMilliseconds(ComputerSpeed speed) {
  return kSpeedChoices[static_cast<std::size_t>(speed)].stepMilliseconds;
}

} // namespace kordanth
