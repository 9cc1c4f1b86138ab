// The odds shown for the country the mouse points at: those of the fight till
// death from the selected country, and only where an attack could be aimed.
#include "play/aimed_attack.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/board.h"
#include "support/small_board.h"

namespace kordanth {
namespace {

using testing::Give;
using testing::SmallBoard;

// Borders 0-1, 0-2, 1-2, 2-3, 3-4, 4-5. Seat 0, a human whose turn waits,
// holds 0, 1 and 2 and has selected 2 with 6 armies; seat 1 holds 3 and 4,
// seat 2 holds 5.
Game AimingBoard() {
  Game game = SmallBoard();
  Give(game, 0, {0, 1}, 2);
  Give(game, 0, {2}, 6);
  Give(game, 1, {3, 4}, 3);
  Give(game, 2, {5}, 2);
  game.Players[0].PType = PlayerType::Human;
  game.Players[0].Selected = 2;
  game.Players[0].AttackStyle = AttackStyle::Medium;
  game.Players[1].DefenceStyle = DefenceStyle::Safe;
  game.CurrentPlayer = 0;
  game.Loop.Running = true;
  game.Loop.WaitingSeat = 0;
  return game;
}

TEST(AimedAttack, TheOddsAreThoseOfTheFightTillDeathAsTheBoardStands) {
  Game game = AimingBoard();
  const std::optional<BattleOdds> odds = AimedAttackOdds(game, 3);
  ASSERT_TRUE(odds);
  const BattleOdds exact = FightTillDeathOdds(6, 3, AttackStyle::Medium, DefenceStyle::Safe);
  EXPECT_EQ(odds->conquest, exact.conquest);
  EXPECT_EQ(odds->attackerLosses, exact.attackerLosses);
  EXPECT_EQ(odds->defenderLosses, exact.defenderLosses);

  // The styles are those of the two seats, and they change the odds.
  game.Players[0].AttackStyle = AttackStyle::Agressive;
  game.Players[1].DefenceStyle = DefenceStyle::Risky;
  const BattleOdds bolder = FightTillDeathOdds(6, 3, AttackStyle::Agressive, DefenceStyle::Risky);
  ASSERT_NE(bolder.conquest, exact.conquest);
  EXPECT_EQ(AimedAttackOdds(game, 3)->conquest, bolder.conquest);
}

TEST(AimedAttack, TheTextGivesTheTargetTheChanceAndBothLossesOnOneLine) {
  Game game = AimingBoard();
  SetArmies(game, 2, 2);
  SetArmies(game, 3, 1);
  game.Players[0].AttackStyle = AttackStyle::Safe;
  // One attack die against one defence die: 15 of 36 throws win, and each
  // exchange costs one side one army.
  const std::string text = AimedAttackText(game, 3);
  EXPECT_EQ(text, "Till death on " + game.Countries[3].Name +
                      ": 41.7% to take it; expected losses 0.58 yours, 0.42 theirs");
}

TEST(AimedAttack, NoOddsWhereNoAttackCanBeAimed) {
  const std::pair<const char *, std::function<void(Game &, int &)>> cases[] = {
      {"an own country", [](Game &, int &target) { target = 1; }},
      {"no neighbour of the selection", [](Game &, int &target) { target = 4; }},
      {"nothing selected", [](Game &game, int &) { game.Players[0].Selected = -1; }},
      {"one army in the selection", [](Game &game, int &) { SetArmies(game, 2, 1); }},
      {"after the free move", [](Game &game, int &) { game.Players[0].FreeMove = 1; }},
      {"no human turn waiting", [](Game &game, int &) { game.Loop.WaitingSeat = kNobody; }},
      {"no game running", [](Game &game, int &) { game.Loop.Running = false; }},
      {"between turns", [](Game &game, int &) { game.CurrentPlayer = -1; }},
      {"no country", [](Game &, int &target) { target = -1; }},
      {"past the map", [](Game &, int &target) { target = kCountries; }},
  };
  for (const auto &[name, change] : cases) {
    Game game = AimingBoard();
    int target = 3;
    change(game, target);
    EXPECT_FALSE(AimedAttackOdds(game, target)) << name;
    EXPECT_EQ(AimedAttackText(game, target), "") << name;
  }
}

} // namespace
} // namespace kordanth
