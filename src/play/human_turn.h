// Play with the mouse during a human turn: claiming, placing start armies and
// reinforcements, selecting, attacking, moving into a conquered country, the
// free move, the end of the turn and scenario editing. The window turns its
// mouse events into these calls and then asks HumanTurnEnded whether to
// resume the round loop.
#pragma once

#include <string>

#include "model/front_end.h"

namespace kordanth {

enum class MouseButton { Left, Right, Middle };

// Selection of the playing seat's source country, with its frame and the
// allocation text. UnSelect ends the turn once the free move has begun.
void SelectCountry(Context &ctx, int country);
void UnSelect(Context &ctx);

// A button went down on a country: whether the information popup shows.
bool PopupOnPress(const Game &game, MouseButton button);
// The information popup's text for a country.
std::string PopupText(const Game &game, int country);

// A button was released over a country.
void CountryMouseUp(Context &ctx, int country, MouseButton button);
// The End Turn button ("Switch Player" while a scenario is built).
void EndTurnAction(Context &ctx);
// A button was released over the map outside every country.
void BackgroundClick(Context &ctx);

// True when the round loop waits for a human turn that has just ended, so
// that the front end must call PlayRounds again.
bool HumanTurnEnded(const Game &game);

} // namespace kordanth
