#include "support/exact_fight_odds.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kordanth::testing {

namespace {

// Safe 1 die, Medium 2, Agressive 3, but always one army stays behind.
int AttackDice(AttackStyle style, int armies) {
  const int wanted = style == AttackStyle::Safe ? 1 : style == AttackStyle::Medium ? 2 : 3;
  return std::min(wanted, armies - 1);
}

// A risky defender throws two dice when it has two armies, except with fewer
// than six against a single attack die; a safe one throws one, except two
// against three attack dice when it has two armies.
int DefenceDice(DefenceStyle style, int armies, int attackDice) {
  if (armies < 2)
    return 1;
  if (style == DefenceStyle::Risky)
    return attackDice == 1 && armies < 6 ? 1 : 2;
  return attackDice == 3 ? 2 : 1;
}

// How many of the throws of the given dice cost the defender 0, 1 or 2
// armies: every throw listed die by die, then the highest dice paired.
std::array<std::uint64_t, 3> DefenderLossCounts(int attackDice, int defenceDice) {
  std::array<std::uint64_t, 3> counts{};
  std::vector<int> dice;
  std::function<void()> throwNext = [&] {
    if (dice.size() == static_cast<std::size_t>(attackDice + defenceDice)) {
      std::vector<int> attack(dice.begin(), dice.begin() + attackDice);
      std::vector<int> defence(dice.begin() + attackDice, dice.end());
      std::sort(attack.rbegin(), attack.rend());
      std::sort(defence.rbegin(), defence.rend());
      std::size_t lost = 0;
      for (std::size_t i = 0; i < std::min(attack.size(), defence.size()); ++i) {
        if (attack[i] > defence[i]) // a tie is the defender's
          ++lost;
      }
      ++counts[lost];
      return;
    }
    for (int face = 1; face <= 6; ++face) {
      dice.push_back(face);
      throwNext();
      dice.pop_back();
    }
  };
  throwNext();
  return counts;
}

// Counted once for each pair of dice counts.
const std::array<std::uint64_t, 3> &CountsFor(int attackDice, int defenceDice) {
  static std::map<std::pair<int, int>, std::array<std::uint64_t, 3>> counted;
  const auto dice = std::make_pair(attackDice, defenceDice);
  if (auto found = counted.find(dice); found != counted.end())
    return found->second;
  return counted.emplace(dice, DefenderLossCounts(attackDice, defenceDice)).first->second;
}

} // namespace

ExactFightOdds::ExactFightOdds(AttackStyle attack, DefenceStyle defence)
    : attack_(attack), defence_(defence) {}

const ExactOdds &ExactFightOdds::From(int attackers, int defenders) {
  const auto position = std::make_pair(attackers, defenders);
  if (auto found = known_.find(position); found != known_.end())
    return found->second;
  ExactOdds odds;
  if (defenders == 0) {
    odds.conquest = DiceFraction(1);
  } else if (attackers > 1) {
    const int attackDice = AttackDice(attack_, attackers);
    const int defenceDice = DefenceDice(defence_, defenders, attackDice);
    const int pairs = std::min(attackDice, defenceDice);
    const auto &counts = CountsFor(attackDice, defenceDice);
    for (int lost = 0; lost <= pairs; ++lost) {
      const DiceFraction chance =
          DiceFraction::Chance(counts[static_cast<std::size_t>(lost)], attackDice + defenceDice);
      const int attackerLost = pairs - lost;
      const ExactOdds &after = From(attackers - attackerLost, defenders - lost);
      odds.conquest = odds.conquest + chance * after.conquest;
      odds.attackerLosses =
          odds.attackerLosses + chance * (after.attackerLosses + DiceFraction(attackerLost));
      odds.defenderLosses =
          odds.defenderLosses + chance * (after.defenderLosses + DiceFraction(lost));
    }
  }
  return known_.emplace(position, std::move(odds)).first->second;
}

} // namespace kordanth::testing
