// The computer players' knowledge: fixed priority lists, per-country ratings
// for the seat that plays, and the scores built on them.
#pragma once

#include <array>

#include "model/front_end.h"

namespace kordanth {

extern const std::array<int, kCountries> PlaceOrder;
extern const std::array<int, kCountries> TargetOrder;

void InitComputerTables(Game& game);
void EvaluateMap(Game& game, int seat);
void EvaluateCountry(Game& game, int seat, int country);
double ContinentScore(const Game& game, int a, int b);
int PlacementScore(const Game& game, int position);
int AttackScore(const Game& game, int from, int position);
int MoveScore(const Game& game, int to);
int DefenceScore(const Game& game, int country);
int ChoosePlacement(const Game& game);
void SplitArmies(Context& ctx, int from, int to);

} // namespace kordanth
