// The computer players' knowledge: fixed priority lists, per-country ratings
// for the seat that plays, and the scores built on them.
#pragma once

#include <array>

#include "model/front_end.h"

namespace kordanth {

// The countries in the order the computer players prefer to place armies on
// them, and to attack them.
inline constexpr std::array<int, kCountries> PlaceOrder{
    31, 37, 19, 2,  3,  41, 12, 11, 36, 9,  25, 15, 30, 27, 38, 40, 39, 1,  0,  20, 21,
    22, 4,  5,  23, 24, 17, 18, 14, 13, 16, 29, 10, 6,  7,  8,  28, 32, 34, 33, 35, 26};
inline constexpr std::array<int, kCountries> TargetOrder{
    39, 38, 40, 37, 0,  1,  2,  41, 19, 23, 22, 21, 24, 20, 3,  4,  5,  9,  11, 10, 6,
    7,  8,  12, 15, 17, 18, 13, 14, 16, 25, 36, 31, 27, 26, 30, 28, 35, 29, 32, 34, 33};

void InitComputerTables(Game &game);
// Rates every country for seat.
void EvaluateMap(Game &game, int seat);
// The same ratings, made again only around the countries the board changed
// since the seat's last rating (the borders unchanged).
void RefreshRatings(Game &game, int seat);
// Where country stands in TargetOrder.
int TargetPosition(int country);
double ContinentScore(const Game &game, int a, int b);
int PlacementScore(const Game &game, int position);
int AttackScore(const Game &game, int from, int position);

// ContinentScore for every continent as one seat sees it, from one count of the
// board: ContinentScore(a, b) is ContinentScores(game, owner of a)[continent
// of b], to the last bit. The computer turn makes its many scores of one
// decision from such a table, since owners do not change while it decides.
using ContinentTable = std::array<double, kContinents>;
ContinentTable ContinentScores(const Game &game, int seat);

int PlacementScore(const Game &game, int position, const ContinentTable &continents);
int AttackScore(const Game &game, int from, int position, const ContinentTable &continents);

// ChoosePlacement for armies placed one after the other without evaluating
// again: the scores are made once, and after each army only the score of the
// country that received it is made again.
class PlacementChoice {
public:
  explicit PlacementChoice(const Game &game);
  // continents: ContinentScores of the evaluated seat.
  PlacementChoice(const Game &game, const ContinentTable &continents);
  // The country ChoosePlacement(game) gives now; -1 when there is none.
  int Next() const;
  // Next() has just received one more army.
  void Placed(const Game &game);

private:
  void Choose();

  // The candidates (own frontier countries) in PlaceOrder, with their scores.
  ContinentTable continents_{};
  std::array<int, kCountries> positions_{}; // PlaceOrder positions
  std::array<int, kCountries> scores_{};
  int count_ = 0;
  int choice_ = -1; // index into positions_
};
int MoveScore(const Game &game, int to);
int DefenceScore(const Game &game, int country);
int ChoosePlacement(const Game &game);
void SplitArmies(Context &ctx, int from, int to);

} // namespace kordanth
