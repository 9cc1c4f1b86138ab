/*
 * Checks FightTillDeathOdds three ways. For small fights, both the exact ExactFightOdds reference
 * and the floating result are compared against fractions worked out by hand. For every attack and
 * defence style pair, the floating result is compared with the exact reference over
 * testing::kOddsPositions, always as six-decimal strings. A single attacking army yields zero
 * odds. Finally the real fight, run till death many times through FightOnce on a FightBoard, must
 * land within four standard errors of the computed conquest share and mean losses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "model/board.h"
#include "rules/battle_odds.h"
#include "support/exact_fight_odds.h"
#include "support/fight_board.h"

namespace kordanth {
namespace {

using testing::DiceFraction;
using testing::ExactFightOdds;
using testing::ExactOdds;

// Crossed in AgreeWithExactFractionsForEveryStylePair to give 3 × 2 = 6 pairs, each with its own
// ExactFightOdds.
constexpr AttackStyle kAttackStyles[] = {AttackStyle::Safe, AttackStyle::Medium,
                                         AttackStyle::Agressive};
constexpr DefenceStyle kDefenceStyles[] = {DefenceStyle::Safe, DefenceStyle::Risky};

// printf rounds to six places, so doubles that differ only past the sixth decimal compare equal;
// 15/36 = 0.41666... prints as 0.416667.
std::string SixDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

// Comparing strings rather than using a tolerance makes each double agree with the exact
// fraction's own six-decimal rounding; the streamed label names the failing field.
void ExpectSameToSixDecimals(const BattleOdds &odds, const ExactOdds &exact) {
  EXPECT_EQ(SixDecimals(odds.conquest), exact.conquest.SixDecimals()) << "conquest";
  EXPECT_EQ(SixDecimals(odds.attackerLosses), exact.attackerLosses.SixDecimals())
      << "attacker losses";
  EXPECT_EQ(SixDecimals(odds.defenderLosses), exact.defenderLosses.SixDecimals())
      << "defender losses";
}

// Fights short enough to follow on paper. Each fraction is count / 6^dice.
TEST(BattleOdds, SmallFightsHaveTheOddsWorkedOutByHand) {
  struct Case {
    const char *why;
    int attackers, defenders;
    AttackStyle attack;
    DefenceStyle defence;
    // Chance(15, 2) is 15/36: in the first case one attack die beats one defence die in 15 of 36
    // throws, so the attacker loses its single army in the other 21.
    DiceFraction conquest, attackerLosses, defenderLosses;
  };
  using F = DiceFraction;
  const Case cases[] = {
      {"one die each, ties to the defender: 15 of 36 throws win", 2, 1, AttackStyle::Agressive,
       DefenceStyle::Risky, F::Chance(15, 2), F::Chance(21, 2), F::Chance(15, 2)},
      {"a risky defender with 5 armies throws one die against one: (15/36)^5", 2, 5,
       AttackStyle::Safe, DefenceStyle::Risky, F::Chance(759375, 10), F::Chance(59706801, 10),
       F::Chance(42647715, 10)},
      {"with 6 armies it throws two first: 55/216 x (15/36)^5", 2, 6, AttackStyle::Safe,
       DefenceStyle::Risky, F::Chance(41765625, 13), F::Chance(13018928391, 13),
       F::Chance(5671264005, 13)},
      {"three dice against two (2890, 2611, 2275 of 7776), then fewer", 4, 2,
       AttackStyle::Agressive, DefenceStyle::Risky, F::Chance(40857405, 10),
       F::Chance(83846343, 10), F::Chance(91004181, 10)},
      {"a safe defender with 2 armies throws two dice against three as well", 4, 2,
       AttackStyle::Agressive, DefenceStyle::Safe, F::Chance(40857405, 10), F::Chance(83846343, 10),
       F::Chance(91004181, 10)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.why);
    ExactFightOdds exact(c.attack, c.defence);
    const ExactOdds &reference = exact.From(c.attackers, c.defenders);
    // The reference is checked against the hand figures first, so a failure in the following
    // comparison points at FightTillDeathOdds rather than at the reference.
    EXPECT_EQ(reference.conquest, c.conquest);
    EXPECT_EQ(reference.attackerLosses, c.attackerLosses);
    EXPECT_EQ(reference.defenderLosses, c.defenderLosses);
    ExpectSameToSixDecimals(FightTillDeathOdds(c.attackers, c.defenders, c.attack, c.defence),
                            reference);
  }
}

TEST(BattleOdds, AgreeWithExactFractionsForEveryStylePair) {
  for (AttackStyle attack : kAttackStyles) {
    for (DefenceStyle defence : kDefenceStyles) {
      ExactFightOdds exact(attack, defence);
      for (const auto &[attackers, defenders] : testing::kOddsPositions) {
        SCOPED_TRACE(::testing::Message() << attackers << " against " << defenders
                                          << ", attack style " << static_cast<int>(attack)
                                          << ", defence style " << static_cast<int>(defence));
        ExpectSameToSixDecimals(FightTillDeathOdds(attackers, defenders, attack, defence),
                                exact.From(attackers, defenders));
      }
    }
  }
}

TEST(BattleOdds, ASingleArmyCannotAttack) {
  // One army leaves none to throw with, so every figure is zero however many defenders there are.
  const BattleOdds odds = FightTillDeathOdds(1, 7, AttackStyle::Agressive, DefenceStyle::Risky);
  EXPECT_EQ(odds.conquest, 0);
  EXPECT_EQ(odds.attackerLosses, 0);
  EXPECT_EQ(odds.defenderLosses, 0);
}

// A sample's mean and the standard error of that mean.
class Tally {
public:
  // Keeps a running sum and sum of squares, so mean and spread need no stored samples.
  void Add(double value) {
    ++count_;
    sum_ += value;
    squares_ += value * value;
  }
  double Mean() const { return sum_ / count_; }
  // Population variance, as mean square minus squared mean, is divided by the count again to give
  // the error of the mean; Mean and StandardError need at least one Add, since 0/0 gives NaN.
  double StandardError() const { return std::sqrt((squares_ / count_ - Mean() * Mean()) / count_); }

private:
  int count_ = 0;
  double sum_ = 0, squares_ = 0;
};

// The real battle, fought till death many times, against the computed odds:
// the share of conquests and the mean losses of both sides, each within four
// standard errors.
TEST(BattleOdds, FightsTillDeathAgreeWithTheComputedOdds) {
  const testing::Sides cases[] = {
      {AttackStyle::Agressive, 10, DefenceStyle::Safe, 8},
      {AttackStyle::Safe, 12, DefenceStyle::Risky, 7},
      {AttackStyle::Medium, 6, DefenceStyle::Risky, 5},
  };
  // A large sample drawn from a fixed seed repeats exactly on every run, and four standard errors
  // leave room for ordinary sampling noise.
  constexpr int kFights = 200000;
  SilentFrontEnd ui;
  Generator gen(4711);
  for (const testing::Sides &sides : cases) {
    SCOPED_TRACE(::testing::Message() << sides.fromArmies << " against " << sides.toArmies);
    // The attacker is a human because FightOnce fights till death only for a human attacker.
    Game game = testing::FightBoard(sides, PlayerType::Human);
    Tally conquests, attackerLosses, defenderLosses;
    for (int fight = 0; fight < kFights; ++fight) {
      // Each fight changes armies and may hand kTo to the attacker, so both countries and the
      // owner are reset before every fight.
      SetArmies(game, testing::kFrom, sides.fromArmies);
      SetArmies(game, testing::kTo, sides.toArmies);
      SetOwner(game, testing::kTo, 1);
      const testing::Outcome outcome = testing::FightOnce(game, ui, gen, true);
      conquests.Add(outcome.conquered ? 1 : 0);
      attackerLosses.Add(outcome.attackerLosses);
      defenderLosses.Add(outcome.defenderLosses);
    }
    const BattleOdds odds =
        FightTillDeathOdds(sides.fromArmies, sides.toArmies, sides.attack, sides.defence);
    // Conquest is a yes-or-no result, so its error comes from the computed chance p as sqrt(p(1 -
    // p)/n); for p = 0.5 this is about 0.00112, giving a tolerance near 0.0045.
    const double conquestError = std::sqrt(odds.conquest * (1 - odds.conquest) / kFights);
    EXPECT_NEAR(conquests.Mean(), odds.conquest, 4 * conquestError);
    EXPECT_NEAR(attackerLosses.Mean(), odds.attackerLosses, 4 * attackerLosses.StandardError());
    EXPECT_NEAR(defenderLosses.Mean(), odds.defenderLosses, 4 * defenderLosses.StandardError());
  }
}

} // namespace
} // namespace kordanth
