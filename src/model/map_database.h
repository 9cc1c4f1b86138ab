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
// Armies drawn from gen, and sets Countries 42 and 43 to no owner.
//
// The file holds 6 continent records (number, name, bonus) and then 42
// country records (continent, number, name, six neighbours); the number in a
// record chooses its entry, so records may come in any order. Every continent
// and every country must be given exactly once; as all continents come first,
// every country's continent is known when the country is read. A number is
// digits with an optional minus sign and nothing else, not even blanks or
// quotes around it. A bonus is 0..100. A negative neighbour is an empty slot.
// Every border must be listed by both its countries, every country must have
// a neighbour, and the borders must join all 42 countries, or a game could
// never end. Whatever follows the 42nd country is ignored; a file over 1 MiB
// is refused unread.
//
// Returns an error text on one line naming the file, the record and the field
// (a bad field quoted up to 40 characters), or the country, when the file
// cannot be used; the game is then left untouched and nothing is drawn.
std::optional<std::string> LoadMapDatabase(const std::string &path, Game &game, Generator &gen);

// "5 Name/Continent" for country 4 (0..41) of a loaded map.
std::string ToolTipText(const Game &game, int country);

} // namespace kordanth
