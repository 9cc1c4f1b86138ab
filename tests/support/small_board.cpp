/*
 * Turns an InitTables game into the small board the header describes by setting names, continents
 * and borders, then tallies it. Give and GiveRange set the owner and the armies of each country
 * they are given.
 */
#include "support/small_board.h"

#include <array>
#include <string>

#include "model/board.h"

namespace kordanth::testing {

Game SmallBoard() {
  Game game;
  InitTables(game);
  game.Continents[0] = {"Northmark", 3};
  game.Continents[1] = {"Southmark", 2};
  game.Continents[5] = {"Outlands", 7};
  const std::array<const char *, 6> names{"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir"};
  for (int c = 0; c < kCountries; ++c) {
    Country &country = game.Countries[static_cast<std::size_t>(c)];
    country.Name = c < 6 ? names[static_cast<std::size_t>(c)] : "Isle " + std::to_string(c);
    // Countries 0–3 go to continent 0, 4–5 to continent 1, and the rest to continent 5.
    country.Continent = c < 4 ? 0 : c < 6 ? 1 : 5;
  }
  // Each border list has six slots padded with -1. Every link is listed on both of its countries.
  game.Countries[0].Borders = {1, 2, -1, -1, -1, -1};
  game.Countries[1].Borders = {0, 2, -1, -1, -1, -1};
  game.Countries[2].Borders = {0, 1, 3, -1, -1, -1};
  game.Countries[3].Borders = {2, 4, -1, -1, -1, -1};
  game.Countries[4].Borders = {3, 5, -1, -1, -1, -1};
  game.Countries[5].Borders = {4, -1, -1, -1, -1, -1};
  TallyBoard(game);
  return game;
}

void Give(Game &game, int seat, std::initializer_list<int> countries, int armies) {
  for (int c : countries) {
    SetOwner(game, c, seat);
    SetArmies(game, c, armies);
  }
}

void GiveRange(Game &game, int seat, int first, int last, int armies) {
  // GiveRange(game, 1, 4, 5, 2) puts 2 armies on Elm and 2 on Fir; if first > last, nothing is
  // given.
  for (int c = first; c <= last; ++c)
    Give(game, seat, {c}, armies);
}

} // namespace kordanth::testing
