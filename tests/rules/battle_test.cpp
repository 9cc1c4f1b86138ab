/*
 * Drives single exchanges and whole attacks between the two countries of a FightBoard, then reads
 * back the dice shown, the losses and the front-end calls. Seeds for wanted dice are found through
 * FirstThrow, which replays RollDie on a fresh Generator in the order the fight draws: every
 * attack die, then every defence die, as the generator comparison in the first test confirms. Dice
 * counts per style and army count, pairing highest first with ties to the defender, conquest
 * bookkeeping and the human-only fight till death are each pinned down. Loss frequencies are also
 * tested against an exact enumeration of every throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "model/board.h"
#include "rules/battle.h"
#include "support/fight_board.h"
#include "support/recording_front_end.h"

namespace kordanth {
namespace {

using testing::FightBoard;
using testing::FightOnce;
using testing::kFrom;
using testing::kTo;
using testing::Outcome;
using testing::RecordingFrontEnd;
using testing::Sides;

// Takes its vector by value and returns it sorted in descending order, the order in which pairs
// are compared.
std::vector<int> SortedHighToLow(std::vector<int> dice) {
  std::sort(dice.begin(), dice.end(), std::greater<>());
  return dice;
}

// The attack dice and the defence dice a seed gives, each sorted high to low.
struct Throw {
  std::vector<int> attack, defence;
};

// Covers only the opening exchange; later exchanges draw further values from the same generator.
Throw FirstThrow(unsigned seed, int attackDice, int defenceDice) {
  Generator gen(seed);
  std::vector<int> attack, defence;
  for (int i = 0; i < attackDice; ++i)
    attack.push_back(RollDie(gen));
  for (int i = 0; i < defenceDice; ++i)
    defence.push_back(RollDie(gen));
  return {SortedHighToLow(attack), SortedHighToLow(defence)};
}

// The first seed whose opening exchange throws exactly these sorted dice.
unsigned SeedFor(const std::vector<int> &attack, const std::vector<int> &defence) {
  // Searches upward from seed 1 with no limit, so the wanted dice must be sorted high to low and
  // lie in 1 to 6, or the loop never ends.
  for (unsigned seed = 1;; ++seed) {
    Throw t = FirstThrow(seed, static_cast<int>(attack.size()), static_cast<int>(defence.size()));
    if (t.attack == attack && t.defence == defence)
      return seed;
  }
}

TEST(Battle, DiceCountsFollowStylesArmiesAndTheDefenceAdjustments) {
  struct Case {
    Sides setup;
    int attackDice, defenceDice;
  };
  // Attack dice are the style's count capped by armies - 1: Agressive from 2 armies throws 1, and
  // from 1 army it throws none. The defence column follows the rows' own notes.
  const Case cases[] = {
      {{AttackStyle::Agressive, 2, DefenceStyle::Risky, 10}, 1, 2}, // armies - 1 caps the attack
      {{AttackStyle::Agressive, 4, DefenceStyle::Safe, 5}, 3, 2},   // safe meets three with two
      {{AttackStyle::Medium, 4, DefenceStyle::Safe, 5}, 2, 1},
      {{AttackStyle::Safe, 4, DefenceStyle::Risky, 5}, 1, 1}, // risky with under 6 armies
      {{AttackStyle::Safe, 4, DefenceStyle::Risky, 6}, 1, 2},
      {{AttackStyle::Medium, 4, DefenceStyle::Risky, 1}, 2, 1}, // one army, one die
      {{AttackStyle::Agressive, 4, DefenceStyle::Risky, 1}, 3, 1},
      {{AttackStyle::Agressive, 9, DefenceStyle::Risky, 5}, 3, 2},
      {{AttackStyle::Medium, 9, DefenceStyle::Risky, 2}, 2, 2},
      {{AttackStyle::Agressive, 1, DefenceStyle::Risky, 9}, 0, 2}, // nothing can attack
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "attack " << static_cast<int>(c.setup.attack) << " with " << c.setup.fromArmies
                 << ", defence " << static_cast<int>(c.setup.defence) << " with "
                 << c.setup.toArmies);
    Game game = FightBoard(c.setup);
    RecordingFrontEnd ui;
    Generator gen(11);
    FightOnce(game, ui, gen);

    // Exactly the dice of one exchange were drawn, attack first.
    Generator expected(11);
    // discard advances the copy by exactly attackDice + defenceDice values, so equality with gen
    // proves the exchange drew that many and no more.
    expected.discard(static_cast<unsigned long long>(c.attackDice + c.defenceDice));
    EXPECT_TRUE(gen == expected);
    Throw t = FirstThrow(11, c.attackDice, c.defenceDice);
    // Unthrown places are padded with 0 and the dice are written as digits; attack {5, 3} against
    // defence {4} gives "530 : 40".
    t.attack.resize(3, 0);
    t.defence.resize(2, 0);
    std::string text = std::to_string(100 * t.attack[0] + 10 * t.attack[1] + t.attack[2]) + " : " +
                       std::to_string(10 * t.defence[0] + t.defence[1]);
    EXPECT_EQ(ui.fightResults, text);
  }
}

TEST(Battle, FightResultsShowsTheSortedDice) {
  {
    Game game = FightBoard({AttackStyle::Agressive, 9, DefenceStyle::Risky, 9});
    RecordingFrontEnd ui;
    // Three dice against two fill every place, while one against one in the next block leaves two
    // padded zeros.
    Generator gen(SeedFor({6, 4, 2}, {5, 3}));
    FightOnce(game, ui, gen);
    EXPECT_EQ(ui.fightResults, "642 : 53");
  }
  {
    Game game = FightBoard({AttackStyle::Safe, 9, DefenceStyle::Safe, 9});
    RecordingFrontEnd ui;
    Generator gen(SeedFor({6}, {5}));
    FightOnce(game, ui, gen);
    EXPECT_EQ(ui.fightResults, "600 : 50");
  }
}

TEST(Battle, PairsAreComparedHighestFirstAndTiesGoToTheDefender) {
  struct Case {
    Sides setup;
    std::vector<int> attack, defence;
    int attackerLosses, defenderLosses;
  };
  // In the first row, 6 against 6 is a tie for the defender and 3 against 2 is an attacker win,
  // one loss each. In the third row, the attacker's 5 5 both tie against 5 5 and its 1 finds no
  // pair, so it loses two.
  const Case cases[] = {
      {{AttackStyle::Medium, 9, DefenceStyle::Risky, 9}, {6, 3}, {6, 2}, 1, 1},
      {{AttackStyle::Medium, 9, DefenceStyle::Risky, 9}, {6, 5}, {4, 4}, 0, 2},
      {{AttackStyle::Agressive, 9, DefenceStyle::Risky, 9}, {5, 5, 1}, {5, 5}, 2, 0},
      // A defender with one army makes one pair against three dice.
      {{AttackStyle::Agressive, 9, DefenceStyle::Risky, 1}, {5, 5, 5}, {6}, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "attack " << c.attack[0] << c.attack[1] << " against " << c.defence[0]);
    Game game = FightBoard(c.setup);
    // Seat totals are adjusted by hand, not recounted.
    game.Players[0].Armies = 50;
    game.Players[1].Armies = 60;
    RecordingFrontEnd ui;
    Generator gen(SeedFor(c.attack, c.defence));
    Outcome outcome = FightOnce(game, ui, gen);
    EXPECT_EQ(outcome.attackerLosses, c.attackerLosses);
    EXPECT_EQ(outcome.defenderLosses, c.defenderLosses);
    EXPECT_EQ(game.Players[0].Armies, 50 - c.attackerLosses);
    EXPECT_EQ(game.Players[1].Armies, 60 - c.defenderLosses);
    // No row takes the country; the one-army defender wins its only pair.
    EXPECT_EQ(game.Countries[kTo].Owner, 1);
  }
}

TEST(Battle, ConquestMovesTheAttackDiceInAndEarnsACardOnlyFromASeat) {
  struct Case {
    int fromArmies;
    int defenderSeat;
    int moved;
  };
  // Each row gives attacking armies, defending seat and the armies expected to move in. The last
  // equals the attack dice, min(3, armies - 1), so 10 armies move 3, 2 move 1 and 3 move 2.
  const Case cases[] = {{10, 1, 3}, {2, 1, 1}, {3, 1, 2}, {10, kNobody, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fromArmies << " armies against seat " << c.defenderSeat);
    Game game = FightBoard({AttackStyle::Agressive, c.fromArmies, DefenceStyle::Risky, 1});
    SetOwner(game, kTo, c.defenderSeat);
    // All sixes against a single 5 win every pair, so the one-army defender falls in the first
    // exchange.
    std::vector<int> attack(static_cast<std::size_t>(c.moved), 6);
    RecordingFrontEnd ui;
    Generator gen(SeedFor(attack, {5}));
    Context ctx{game, ui, gen};
    Fight(ctx, kFrom, kTo, false);

    EXPECT_EQ(game.Countries[kTo].Owner, 0);
    EXPECT_EQ(game.Countries[kTo].Armies, c.moved);
    EXPECT_EQ(game.Countries[kFrom].Armies, c.fromArmies - c.moved);
    EXPECT_EQ(game.Players[0].Target, kTo);
    // Only a seat defender sets Conquered; for kNobody the expected value defenderSeat >= 0 is
    // false.
    EXPECT_EQ(game.Players[0].Conquered, c.defenderSeat >= 0);
    // Recounted: both countries are now seat 0's.
    EXPECT_EQ(game.Players[0].CountryCount, 2);
    // The moved armies stay seat 0's, so its total is unchanged at fromArmies.
    EXPECT_EQ(game.Players[0].Armies, c.fromArmies);
    // The last two of the three calls refresh countries 0 and 1, in that order.
    ASSERT_EQ(ui.calls.size(), 3u);
    EXPECT_EQ(ui.calls[1], "UpdateCountry 0");
    EXPECT_EQ(ui.calls[2], "UpdateCountry 1");
  }
}

TEST(Battle, OnlyAHumanAttackerFightsTillDeath) {
  struct Case {
    PlayerType attacker;
    bool tillDeath;
    bool severalExchanges;
  };
  // Till death repeats exchanges only for a Human attacker; Hard and Dummy attackers throw once
  // even when asked to fight till death.
  const Case cases[] = {{PlayerType::Human, true, true},
                        {PlayerType::Human, false, false},
                        {PlayerType::Hard, true, false},
                        {PlayerType::Dummy, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "type " << static_cast<int>(c.attacker) << " till death " << c.tillDeath);
    // Forty defenders face six attackers; with seed 5 the human's till-death fight ends with one
    // army left in kFrom, as checked below.
    Game game = FightBoard({AttackStyle::Agressive, 6, DefenceStyle::Risky, 40}, c.attacker);
    RecordingFrontEnd ui;
    Generator gen(5);
    FightOnce(game, ui, gen, c.tillDeath);
    // Each exchange makes one SetFightResults call, so this counts the exchanges.
    int exchanges = ui.Count("SetFightResults");
    if (c.severalExchanges) {
      EXPECT_GT(exchanges, 1);
      EXPECT_EQ(game.Countries[kFrom].Armies, 1); // fought until it could attack no more
    } else {
      EXPECT_EQ(exchanges, 1);
    }
    // Countries are refreshed once after the whole attack, not after each exchange, and these are
    // the last calls in the list.
    EXPECT_EQ(ui.Count("UpdateCountry"), 2);
    EXPECT_EQ(ui.calls[ui.calls.size() - 2], "UpdateCountry 0");
    EXPECT_EQ(ui.calls.back(), "UpdateCountry 1");
  }
}

TEST(Battle, FightTillDeathStopsWhenTheCountryIsTaken) {
  Game game = FightBoard({AttackStyle::Agressive, 40, DefenceStyle::Risky, 3}, PlayerType::Human);
  RecordingFrontEnd ui;
  Generator gen(3);
  Outcome outcome = FightOnce(game, ui, gen, true);
  ASSERT_TRUE(outcome.conquered);
  EXPECT_EQ(outcome.defenderLosses, 3);
  // No exchange followed the one that took it: the three armies moved in are all there.
  EXPECT_EQ(game.Countries[kTo].Armies, 3);
  // kFrom's 40 armies lose the three moved in plus whatever the exchanges cost.
  EXPECT_EQ(game.Countries[kFrom].Armies, 40 - 3 - outcome.attackerLosses);
}

TEST(Battle, LaterExchangesWithFewerDiceShowTheEarlierDiceInTheUnthrownPlaces) {
  // The first exchange costs the attacker two of its four armies, so the
  // second throws a single attack die.
  unsigned seed = 1;
  // Finds a seed whose first exchange ties or loses both top pairs, so the attacker loses two
  // armies.
  for (;; ++seed) {
    Throw t = FirstThrow(seed, 3, 2);
    if (t.attack[0] <= t.defence[0] && t.attack[1] <= t.defence[1])
      break;
  }
  Game game = FightBoard({AttackStyle::Agressive, 4, DefenceStyle::Risky, 20}, PlayerType::Human);
  RecordingFrontEnd ui;
  Generator gen(seed);
  FightOnce(game, ui, gen, true);

  std::vector<std::string> results;
  for (const std::string &call : ui.calls) {
    // rfind at position 0 is a prefix test, and substr(16) drops the 16 characters of
    // "SetFightResults ".
    if (call.rfind("SetFightResults ", 0) == 0)
      results.push_back(call.substr(16));
  }
  ASSERT_GE(results.size(), 2u);
  Throw first = FirstThrow(seed, 3, 2);
  EXPECT_EQ(results[0].substr(0, 3),
            std::to_string(first.attack[0] * 100 + first.attack[1] * 10 + first.attack[2]));
  // The second exchange throws one die into the first place; the second and third places still
  // show the first exchange's dice instead of zeros.
  EXPECT_EQ(results[1].substr(1, 2), results[0].substr(1, 2));
  EXPECT_NE(results[1][0], '0');
}

// Exact chances of each number of attacker losses, by enumerating every throw.
std::map<int, double> ExactLossChances(int attackDice, int defenceDice) {
  int dice = attackDice + defenceDice;
  int throws = static_cast<int>(std::pow(6, dice));
  std::map<int, int> counts;
  for (int code = 0; code < throws; ++code) {
    std::vector<int> attack, defence;
    for (int i = 0, rest = code; i < dice; ++i, rest /= 6) {
      (i < attackDice ? attack : defence).push_back(rest % 6 + 1);
    }
    attack = SortedHighToLow(attack);
    defence = SortedHighToLow(defence);
    int losses = 0;
    for (std::size_t i = 0; i < std::min(attack.size(), defence.size()); ++i) {
      // Ties go to the defender, so an attack die equal to its defence die costs the attacker an
      // army.
      if (attack[i] <= defence[i])
        ++losses;
    }
    ++counts[losses];
  }
  // Only loss counts that occur get an entry; defender losses are the number of pairs minus the
  // key.
  std::map<int, double> chances;
  for (auto [losses, count] : counts)
    chances[losses] = static_cast<double>(count) / throws;
  return chances;
}

TEST(Battle, ThreeAgainstTwoHasTheKnownOdds) {
  std::map<int, double> chances = ExactLossChances(3, 2);
  EXPECT_DOUBLE_EQ(chances[0], 2890.0 / 7776);
  EXPECT_DOUBLE_EQ(chances[1], 2611.0 / 7776);
  EXPECT_DOUBLE_EQ(chances[2], 2275.0 / 7776);
}

TEST(Battle, OutcomeFrequenciesAgreeWithTheExactOdds) {
  struct Case {
    Sides setup;
    int attackDice, defenceDice;
  };
  // Armies are set back before each exchange; the one-army defenders are
  // there because only they throw a single die against three.
  const Case cases[] = {
      {{AttackStyle::Agressive, 4, DefenceStyle::Risky, 10}, 3, 2},
      {{AttackStyle::Medium, 3, DefenceStyle::Risky, 10}, 2, 2},
      {{AttackStyle::Safe, 2, DefenceStyle::Safe, 10}, 1, 1},
      {{AttackStyle::Agressive, 4, DefenceStyle::Risky, 1}, 3, 1},
      {{AttackStyle::Medium, 3, DefenceStyle::Safe, 10}, 2, 1},
  };
  constexpr int kExchanges = 200000;
  SilentFrontEnd ui;
  Generator gen(2024);
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.attackDice << " against " << c.defenceDice);
    Game game = FightBoard(c.setup);
    int pairs = std::min(c.attackDice, c.defenceDice);
    std::map<int, int> seen;
    for (int i = 0; i < kExchanges; ++i) {
      SetArmies(game, kFrom, c.setup.fromArmies);
      SetArmies(game, kTo, c.setup.toArmies);
      SetOwner(game, kTo, 1);
      Outcome outcome = FightOnce(game, ui, gen);
      // Every pair costs one side exactly one army, so the two loss counts always add up to the
      // pair count.
      ASSERT_EQ(outcome.attackerLosses + outcome.defenderLosses, pairs);
      ++seen[outcome.attackerLosses];
    }
    // A loss count that was never seen reads as 0 from seen.
    for (auto [losses, chance] : ExactLossChances(c.attackDice, c.defenceDice)) {
      double frequency = static_cast<double>(seen[losses]) / kExchanges;
      // This is the binomial standard error of a frequency; for 2890/7776 ≈ 0.3717 it is about
      // 0.00108, so the tolerance is near 0.0043.
      double standardError = std::sqrt(chance * (1 - chance) / kExchanges);
      EXPECT_NEAR(frequency, chance, 4 * standardError) << "attacker losses " << losses;
    }
  }
}

} // namespace
} // namespace kordanth
