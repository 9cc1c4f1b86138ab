// The steps of the first-game guide, in the order it shows them: a title, a
// short text, and what on the board the step points at. The texts are the
// English sources of the window's translation, in the guide's context.
#pragma once

#include <QString>

#include <array>

namespace kordanth {

enum class GuideMark {
  Nothing,
  OwnCountries, // every country of the seat the guide speaks to
  Allocation,   // the armies still to place and the step
  Attack,       // an own country, an enemy neighbour and the dice panel
  EndTurn,      // the End Turn button
  StatusLine,   // the line under the board
};

struct GuideStep {
  const char *title;
  const char *text;
  GuideMark mark;
};

inline constexpr int kGuideSteps = 6;

const std::array<GuideStep, kGuideSteps> &GuideSteps();

// A text of the guide in the player's language.
QString GuideText(const char *source);

} // namespace kordanth
