// One exchange of a battle as thrown: each side's dice, high to low. Entries
// past a side's count keep what an earlier exchange of the same fight threw,
// as the fight results code shows them.
#pragma once

#include <array>
#include <string>

namespace kordanth {

struct DiceThrow {
  std::array<int, 3> Attack{};
  std::array<int, 3> Defence{};
  int AttackDice = 0;
  int DefenceDice = 0;
  bool Thrown = false; // false: nothing to show
};

// "642 : 53": the attack code as plain digits, then the defence code in its
// signed form; empty for no throw.
std::string FightResultsText(const DiceThrow &dice);

} // namespace kordanth
