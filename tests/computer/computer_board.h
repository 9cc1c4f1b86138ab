// A hand-built board for the computer tests. Every country starts as "C<n>"
// in continent 5, without borders, held by seat 6 with one army; a test then
// draws only the few countries, borders and seats it looks at.
#pragma once

#include "computer/evaluation.h"
#include "model/board.h"
#include "support/recording_front_end.h"

namespace kordanth::testing {

inline constexpr int kFillerSeat = 6;
inline constexpr int kFillerContinent = 5;

struct ComputerBoard {
  Game game;
  RecordingFrontEnd ui;
  Generator gen{12345};
  Context ctx{game, ui, gen};

  ComputerBoard() {
    InitTables(game);
    InitComputerTables(game);
    for (int k = 0; k < kContinents; ++k)
      game.Continents[k].Name = "K" + std::to_string(k);
    for (int c = 0; c < kCountries; ++c) {
      Country &country = game.Countries[c];
      country.Name = "C" + std::to_string(c);
      country.Continent = kFillerContinent;
      PutCountry(game, c, kFillerSeat, 1);
    }
    TallyBoard(game);
  }

  Country &At(int c) { return game.Countries[c]; }
  const CountryRating &Rating(int c) const { return game.Ratings[c]; }

  // Moves a country into another continent; the board counts itself again.
  void PutInContinent(int c, int continent) {
    At(c).Continent = continent;
    TallyBoard(game);
  }

  void Put(int c, int owner, int armies) {
    SetOwner(game, c, owner);
    SetArmies(game, c, armies);
  }

  void Link(int a, int b) {
    AddBorder(a, b);
    AddBorder(b, a);
  }

  void AddBorder(int from, int to) {
    for (int &slot : At(from).Borders) {
      if (slot < 0) {
        slot = to;
        TallyBoard(game);
        return;
      }
    }
  }

  // The position of a country in TargetOrder / PlaceOrder.
  static int TargetPosition(int c) { return PositionIn(TargetOrder, c); }
  static int PlacePosition(int c) { return PositionIn(PlaceOrder, c); }
  static int PositionIn(const std::array<int, kCountries> &order, int c) {
    for (int i = 0; i < kCountries; ++i) {
      if (order[i] == c)
        return i;
    }
    return -1;
  }
};

} // namespace kordanth::testing
