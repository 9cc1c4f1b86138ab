// The option commands of the menus and keys: the transport step, the playing
// seat's fight and card styles, fight till death and the preferences. Each
// changes the game and tells the front end what to show.
#pragma once

#include "model/front_end.h"

namespace kordanth {

// step is one of 1, 2, 5, 10, 50.
void SelectStep(Context &ctx, int step);
void SelectAttackStyle(Context &ctx, AttackStyle style);
void SelectDefenceStyle(Context &ctx, DefenceStyle style);
void SelectTradeLate(Context &ctx, bool tradeLate);
void ToggleFightTillDeath(Context &ctx);
void ToggleQuickEnding(Context &ctx);
void ToggleDisplayLog(Context &ctx);
// Redraws every country, whose land then takes or loses its owner's colour.
void ToggleColourCountries(Context &ctx);
// Redraws every country and label in the other seat palette.
void ToggleColourBlindPalette(Context &ctx);
// These two shape the next new game, which the caller then starts.
void ToggleFortifyAtStart(Context &ctx);
void ToggleRandomSetup(Context &ctx);

// "Until Death!" while fighting till death, else empty.
std::string FightTypeText(bool fightTillDeath);

} // namespace kordanth
