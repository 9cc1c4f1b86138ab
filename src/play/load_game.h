// Putting a saved game or a scenario in place of the running game.
#pragma once

#include <string>

#include "model/front_end.h"
#include "storage/saved_game.h"

namespace kordanth {

// The file chosen for a load, looked up and read as the load commands do:
// its content, or the description to show, "File not Found !" when there is
// no ordinary file of a name longer than 3 characters, else why the reader
// refused it. Touches nothing.
SavedGameReading ReadChosenSave(const std::string &path, const Game &base);

// Replaces the running game by the file's content and readies its turn state:
// the seat whose human turn was saved resumes it (not in a scenario file), the
// transport step and the menus follow the file, scenario mode is off and the
// whole map is redrawn. Starts nothing.
void PutLoadedGame(Context &ctx, SavedGameContent content);

// Replaces the running game by the state of a file saved before any game
// (HoldsNoGame): the board and seats as they were, the menus and every label
// as the file has them, and no game running. Starts nothing.
void PutStateWithoutGame(Context &ctx, SavedGameContent content);

// Replaces the running game and the generator by the exact game of a file
// with an exact-game block (content.generator is there) and shows it as it
// stood when saved. The caller goes on with PlayRounds, which waits again for
// the human turn that was saved or plays on from the round loop's place.
void PutExactGame(Context &ctx, SavedGameContent content);

} // namespace kordanth
