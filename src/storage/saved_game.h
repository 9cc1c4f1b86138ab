// The saved-game file: 950 lines of signed 16-bit numbers holding the board,
// the seats, the turn state, the options that travel with a game, the cards
// and the history. Saved games and scenarios share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

// A file read and checked, not yet put in place.
struct SavedGameContent {
  Game game;                 // the game it was read over, with every value of the file in it
  bool scenarioFile = false; // the file's scenario flag was not 0
};

// The content, or the description of why the text was refused: what is wrong
// and where (line and value).
using SavedGameReading = std::variant<SavedGameContent, std::string>;

// Reads the values over a copy of base, which itself is never touched. The
// text is refused unless it holds exactly the values of a saved game, each a
// whole number that fits 16 bits and lies in its range, no card in two hand
// slots, at least one seat in play, and a game the round loop can go on from
// (saved_game_checks.h). Truth values read as -1 unless 0.
SavedGameReading ParseSavedGame(std::string_view text, const Game &base);

// The same for a file; descriptions start by naming path.
SavedGameReading ReadSavedGameFile(const std::string &path, const Game &base);

} // namespace kordanth
