// The computer players' knowledge: fixed priority lists, per-country ratings
// for the seat that plays, and the scores built on them.
#pragma once

#include <array>

#include "model/front_end.h"

namespace kordanth {

extern const std::array<int, kCountries> PlaceOrder;
extern const std::array<int, kCountries> TargetOrder;

void InitComputerTables(Game &game);
void EvaluateMap(Game &game, int seat);
void EvaluateCountry(Game &game, int seat, int country);
double ContinentScore(const Game &game, int a, int b);
int PlacementScore(const Game &game, int position);
int AttackScore(const Game &game, int from, int position);

// ContinentScore for every continent as one seat sees it, from one count of the
// board: ContinentScore(a, b) is ContinentScores(game, owner of a)[continent
// of b], to the last bit. The computer turn makes its many scores of one
// decision from such a table, since owners do not change while it decides.
using ContinentTable = std::array<double, kContinents>;
ContinentTable ContinentScores(const Game &game, int seat);

// How many countries of each continent one seat holds, and how many there are.
// While the seat plays, only its conquests change them.
struct ContinentCounts {
  std::array<int, kContinents> own{};
  std::array<int, kContinents> all{};
};
ContinentCounts CountContinents(const Game &game, int seat);
ContinentTable ContinentScores(const Game &game, const ContinentCounts &counts);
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
