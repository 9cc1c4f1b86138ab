// Our own block after the 950 lines of a saved game: what those lines leave
// out and the game needs to go on exactly where it was saved (the round
// loop's place, the whole turn order, the seats' card policies and resumed
// turns, which Hard seats are Expert, values too large for 16 bits, the
// random generator's state). Readers of the bare format stop after line 950
// and never see it. The format is described in exact_game_block.cpp and
// docs/saved_game_block.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "model/random.h"
#include "storage/saved_game.h"

namespace kordanth {

// The first word of the block's header line.
inline constexpr std::string_view kExactGameBlockName = "KordanthExactGame";
// Version 2 adds the line naming the Expert seats. A game without one is
// written as version 1, which every program that reads the block reads.
inline constexpr int kExactGameBlockVersion = 1;
inline constexpr int kExpertBlockVersion = 2;

// A value the 950 lines hold capped to -32768 or 32767: where it stands
// (line, and its place on the line, both from 1) and its value in full.
struct CappedValue {
  int line = 0;
  int place = 0;
  int value = 0;
};

// The block that follows lines, the 950 lines written for game with the
// values in capped left capped. The header's checksum covers lines too.
std::string ExactGameBlockText(const Game &game, const Generator &gen, std::string_view lines,
                               const std::vector<CappedValue> &capped);

// Whether text, the lines after the last value of a saved game, starts with
// an exact-game block (damaged or not).
bool StartsExactGameBlock(std::string_view text);

// Where text, what follows the last value of a saved game, names the block
// in any case of letters (a damaged header looks like this), or npos. Text
// that other programs leave there never names it.
std::size_t WhereExactGameBlockIsNamed(std::string_view text);

// Reads the block (its header on line firstLine) that follows lines, the text
// before it, over the game read from those lines. Sets content.game to the
// exact game and content.generator; returns why the block was refused.
std::optional<std::string> ReadExactGameBlock(std::string_view lines, std::string_view block,
                                              int firstLine, SavedGameContent &content);

} // namespace kordanth
