// Showing a game that has been put in place whole, by a load, rather than
// reached by play: the window must show what play would have shown.
#pragma once

#include "model/front_end.h"

namespace kordanth {

// No country framed, the transport step and the menus as the game has them,
// and every country label.
void ShowWholeBoard(Context &ctx);

// The board, and the round under way as its turns left the window: the End
// Turn button and, while a human turn waits, the seat's styles, statistics,
// cards and selection, with no dice shown.
void ShowGameAsItStands(Context &ctx);

} // namespace kordanth
