#include "rules/battle_odds.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "rules/dice_counts.h"

namespace kordanth {

namespace {

constexpr int kMostAttackDice = 3;
constexpr int kMostDefenceDice = 2;
constexpr int kFaces = 6;

// One exchange with a given number of dice on each side: `pairs` dice are
// compared, and the defender loses `lost` of them (the attacker the others)
// with chance defenderLoses[lost].
struct Exchange {
  int pairs = 0;
  std::array<double, kMostDefenceDice + 1> defenderLoses{};
};

using ExchangeTable = std::array<std::array<Exchange, kMostDefenceDice>, kMostAttackDice>;

// The highest die and the second highest of a throw; -1 for what it lacks.
std::array<int, 2> HighestTwo(std::span<const int> dice) {
  std::array<int, 2> highest{-1, -1};
  for (int die : dice) {
    if (die > highest[0]) {
      highest[1] = highest[0];
      highest[0] = die;
    } else if (die > highest[1]) {
      highest[1] = die;
    }
  }
  return highest;
}

// Counts every one of the equally likely throws and compares them as the
// battle does: the highest dice in pairs, ties to the defender. At most two
// pairs are compared, so only the two highest dice of each side count.
Exchange CountExchange(int attackDice, int defenceDice) {
  int throws = 1;
  for (int die = 0; die < attackDice + defenceDice; ++die)
    throws *= kFaces;
  const int pairs = std::min(attackDice, defenceDice);
  std::array<int, kMostDefenceDice + 1> counts{};
  for (int code = 0; code < throws; ++code) {
    std::array<int, kMostAttackDice> attack{};
    std::array<int, kMostDefenceDice> defence{};
    int rest = code;
    for (std::size_t i = 0; i < static_cast<std::size_t>(attackDice); ++i, rest /= kFaces)
      attack[i] = rest % kFaces;
    for (std::size_t i = 0; i < static_cast<std::size_t>(defenceDice); ++i, rest /= kFaces)
      defence[i] = rest % kFaces;
    const auto attackHighest = HighestTwo(std::span(attack).first(attackDice));
    const auto defenceHighest = HighestTwo(std::span(defence).first(defenceDice));
    int lost = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pairs); ++i)
      lost += attackHighest[i] > defenceHighest[i] ? 1 : 0;
    counts[static_cast<std::size_t>(lost)] += 1;
  }
  Exchange exchange{.pairs = pairs};
  for (std::size_t lost = 0; lost < counts.size(); ++lost)
    exchange.defenderLoses[lost] = static_cast<double>(counts[lost]) / throws;
  return exchange;
}

// Worked out on first use and kept: there are only six kinds of exchange.
const Exchange &ExchangeFor(int attackDice, int defenceDice) {
  static const ExchangeTable table = [] {
    ExchangeTable counted;
    for (int attack = 1; attack <= kMostAttackDice; ++attack) {
      for (int defence = 1; defence <= kMostDefenceDice; ++defence) {
        counted[static_cast<std::size_t>(attack - 1)][static_cast<std::size_t>(defence - 1)] =
            CountExchange(attack, defence);
      }
    }
    return counted;
  }();
  return table[static_cast<std::size_t>(attackDice - 1)][static_cast<std::size_t>(defenceDice - 1)];
}

} // namespace

// Every exchange costs at least one army, to one side or the other, and at
// most two to the defender. So the odds from (a attackers, d defenders) need
// only those with fewer attackers against d defenders, and those with at most
// a attackers against d - 1 or d - 2: worked out row by row of defenders,
// three rows of attackers are all that is ever kept.
BattleOdds FightTillDeathOdds(int attackers, int defenders, AttackStyle attack,
                              DefenceStyle defence) {
  // A single army cannot attack: nothing happens.
  if (attackers < 2)
    return {};
  constexpr std::size_t kRows = kMostDefenceDice + 1;
  const auto width = static_cast<std::size_t>(attackers) + 1;
  auto row = [](int d) { return static_cast<std::size_t>(d) % kRows; };
  std::array<std::vector<BattleOdds>, kRows> rows;
  // With no defender left the country has been taken.
  rows[0].assign(width, BattleOdds{.conquest = 1});
  rows[1].resize(width);
  rows[2].resize(width);
  for (int d = 1; d <= defenders; ++d) {
    std::vector<BattleOdds> &current = rows[row(d)];
    // Down to a single army the fight is over, with nothing more lost.
    current[1] = {};
    for (int a = 2; a <= attackers; ++a) {
      const int attackDice = AttackDiceCount(attack, a);
      const Exchange &exchange = ExchangeFor(attackDice, DefenceDiceCount(defence, d, attackDice));
      BattleOdds odds;
      for (int lost = 0; lost <= exchange.pairs; ++lost) {
        const double chance = exchange.defenderLoses[static_cast<std::size_t>(lost)];
        const int attackerLost = exchange.pairs - lost;
        const BattleOdds &next = rows[row(d - lost)][static_cast<std::size_t>(a - attackerLost)];
        odds.conquest += chance * next.conquest;
        odds.attackerLosses += chance * (attackerLost + next.attackerLosses);
        odds.defenderLosses += chance * (lost + next.defenderLosses);
      }
      current[static_cast<std::size_t>(a)] = odds;
    }
  }
  return rows[row(defenders)][static_cast<std::size_t>(attackers)];
}

} // namespace kordanth
