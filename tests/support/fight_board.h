// A board for battle tests: seat 0's country kFrom attacks seat 1's
// neighbouring country kTo; every other country belongs to seat 2.
#pragma once

#include "model/front_end.h"

namespace kordanth::testing {

inline constexpr int kFrom = 0;
inline constexpr int kTo = 1;

struct Sides {
  AttackStyle attack;
  int fromArmies;
  DefenceStyle defence;
  int toArmies;
};

Game FightBoard(const Sides &setup, PlayerType attacker = PlayerType::Hard);

// What one call of Fight from kFrom on kTo cost each side.
struct Outcome {
  int attackerLosses;
  int defenderLosses;
  bool conquered;
};

Outcome FightOnce(Game &game, FrontEnd &ui, Generator &gen, bool tillDeath = false);

} // namespace kordanth::testing
