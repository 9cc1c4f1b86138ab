// A human turn whose time has run out (a network game's turn clock) ends as
// the End Turn button ends it. Armies still to place are placed first as the
// Hard computer player places them: a claim or a start army through the very
// click a player makes on the country the Hard player picks, a main-phase
// pool spread as the Hard player spreads it. A selection, an attack's target
// and a free move under way are dropped as End Turn drops them. A question
// still unanswered is no part of the game: the click that asked it is held
// outside it, and dropping that click declines it.
#pragma once

#include "model/front_end.h"

namespace kordanth {

// Ends the waiting human turn; the next PlayRounds finishes it as any other.
// Returns whether it ended one; with no human turn running it does nothing.
bool EndTurnOnTime(Context &ctx);

} // namespace kordanth
