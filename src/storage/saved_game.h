// The saved-game file: 950 lines of signed 16-bit numbers holding the board,
// the seats, the turn state, the options that travel with a game, the cards
// and the history. Saved games and scenarios share it.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"

namespace kordanth {

inline constexpr int kSavedGameLines = 950;

// The whole file as written: each value as its sign position, digits and one
// trailing space, values of a line one right after the other, every line
// ended by CR LF. The scenario flag is game.ScenarioMode.
std::string SavedGameText(const Game &game);

// Writes the file in one step: a failure leaves an existing file as it was.
// Returns the description of the failure, or nothing on success.
std::optional<std::string> SaveGameFile(const std::string &path, const Game &game);

} // namespace kordanth
