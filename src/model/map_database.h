// The map database: continent names and bonuses, country names, continents and
// borders, read from a comma-separated text file.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"
#include "model/random.h"

namespace kordanth {

// Reads the file into game.Continents and game.Countries[0..41], then gives
// each country record, by its position in the file, a placeholder Owner and
// Armies drawn from gen, and sets Countries 42 and 43 to no owner. Returns an
// error text naming the file, the record and the field when the file cannot be
// used; the game is then left untouched.
std::optional<std::string> LoadMapDatabase(const std::string& path, Game& game, Generator& gen);

// "5 Name/Continent" for country 4.
std::string ToolTipText(const Game& game, int country);

} // namespace kordanth
