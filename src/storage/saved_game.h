// The saved-game file: 950 lines of signed 16-bit numbers holding the board,
// the seats, the turn state, the options that travel with a game, the cards
// and the history. Saved games and scenarios share it. Our saved games go on
// with an exact-game block (storage/exact_game_block.h), which readers of the
// bare format never reach.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/game_state.h"
#include "model/random.h"

namespace kordanth {

inline constexpr int kSavedGameLines = 950;

// The 950 lines: each value as its sign position, digits and one trailing
// space, values of a line one right after the other, every line ended by
// CR LF. A value beyond 16 bits is written as -32768 or 32767, an Expert
// seat's type as Hard (2). The scenario flag is game.ScenarioMode.
std::string SavedGameText(const Game &game);

// The file as SaveGameFile writes it: the 950 lines and, unless a scenario is
// being built, the exact-game block with the generator's state, from which
// the game goes on exactly where it stands.
std::string ExactSavedGameText(const Game &game, const Generator &gen);

// Writes the file in one step: a failure leaves an existing file as it was.
// Returns the description of the failure, or nothing on success.
std::optional<std::string> SaveGameFile(const std::string &path, const Game &game,
                                        const Generator &gen);

// A file read and checked, not yet put in place.
struct SavedGameContent {
  Game game;                 // the game it was read over, with every value of the file in it
  bool scenarioFile = false; // the file's scenario flag was not 0
  // The generator's state from the file's exact-game block. When it is there,
  // game is the exact game the file was saved from, round loop included.
  std::optional<Generator> generator;
};

// The content, or the description of why the text was refused: what is wrong
// and where (line and value).
using SavedGameReading = std::variant<SavedGameContent, std::string>;

// Reads the values over a copy of base, which itself is never touched. The
// text is refused unless it holds the values of a saved game, each a whole
// number that fits 16 bits and lies in its range, no card in two hand slots,
// at least one seat in play, and a game the round loop can go on from
// (saved_game_checks.h). Truth values read as -1 unless 0. After the line of
// the last value, an exact-game block is read when the next line starts with
// its name, and refused when damaged; anything else there is passed over, as
// every reader of the format does.
SavedGameReading ParseSavedGame(std::string_view text, const Game &base);

// The same for a file; descriptions start by naming path.
SavedGameReading ReadSavedGameFile(const std::string &path, const Game &base);

} // namespace kordanth
