// Putting a saved game or a scenario in place of the running game.
#pragma once

#include <string>

#include "model/front_end.h"
#include "storage/saved_game.h"

namespace kordanth {

// Reads path and, when the file is sound, puts it in place (PutLoadedGame);
// the caller then starts the game. A refused file is shown in a critical
// message box and changes nothing at all; the result is then false.
bool LoadGameFile(Context &ctx, const std::string &path);

// Replaces the running game by the file's content and readies its turn state:
// the seat whose human turn was saved resumes it (not in a scenario file), the
// transport step and the menus follow the file, scenario mode is off and the
// whole map is redrawn. Starts nothing.
void PutLoadedGame(Context &ctx, SavedGameContent content);

} // namespace kordanth
