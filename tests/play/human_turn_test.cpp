/*
 * Exercises the clicks and commands of a human seat's turn: CountryMouseUp with left and right
 * buttons, EndTurnAction, UnSelect, BackgroundClick and the country popup. The fixture builds a
 * five-country board, and a RecordingFrontEnd captures every front-end call, message and hint.
 * Each test drives the handlers through ctx, then checks the board, the Player fields and the
 * recording. A CurrentPlayer of -1 is what the tests take as the human turn having ended. Looped
 * tests call SetUp again for each case, and SetUp resets by assigning to the existing members, so
 * ctx, built once from them, goes on naming the same objects.
 */
#include "model/board.h"
#include "play/human_turn.h"

#include <gtest/gtest.h>

#include <functional>

#include "play/turn_hints.h"
#include "support/recording_front_end.h"

namespace kordanth {
namespace {

using testing::RecordingFrontEnd;

// Four countries in a row of borders, 0 - 1 - 2 - 3, plus 4 next to 0 only.
// Seat 0 (the human) holds 0, 1 and 4; seat 1 holds 2; 3 is unowned.
class HumanTurn : public ::testing::Test {
protected:
  // Every member below is reset by SetUp except gen, which keeps its state across cases unless a
  // test reseeds it.
  Game game;
  RecordingFrontEnd ui;
  Generator gen{1};
  // Declared after game, ui and gen so that those members are already constructed when ctx is
  // initialised from them.
  Context ctx{game, ui, gen};

  void SetUp() override {
    game = Game{};
    ui = RecordingFrontEnd{};
    InitTables(game);
    game.Continents[0].Name = "Northland";
    const std::array<const char *, 5> names{"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    for (int c = 0; c < 5; ++c)
      game.Countries[c].Name = names[c];
    // Each border list has six slots; -1 fills the unused ones.
    game.Countries[0].Borders = {1, 4, -1, -1, -1, -1};
    game.Countries[1].Borders = {0, 2, -1, -1, -1, -1};
    game.Countries[2].Borders = {1, 3, -1, -1, -1, -1};
    game.Countries[3].Borders = {2, -1, -1, -1, -1, -1};
    game.Countries[4].Borders = {0, -1, -1, -1, -1, -1};
    TallyBoard(game);
    Own(0, 0, 5);
    Own(1, 0, 3);
    Own(4, 0, 1);
    Own(2, 1, 4);
    game.Players[0].PType = PlayerType::Human;
    game.Players[1].PType = PlayerType::Hard;
    // The per-seat totals are set by hand to match the ownership above: seat 0 has 5 + 3 + 1 = 9
    // armies on three countries, and seat 1 has 4 on one.
    game.Players[0].CountryCount = 3;
    game.Players[0].Armies = 9;
    game.Players[1].CountryCount = 1;
    game.Players[1].Armies = 4;
    game.CurrentPlayer = 0;
  }

  void Own(int country, int seat, int armies) {
    SetOwner(game, country, seat);
    SetArmies(game, country, armies);
  }

  void Left(int country) { CountryMouseUp(ctx, country, MouseButton::Left); }
  void Right(int country) { CountryMouseUp(ctx, country, MouseButton::Right); }
  Player &Human() { return game.Players[0]; }
  int ArmiesOn(int country) const { return game.Countries[country].Armies; }
};

TEST_F(HumanTurn, ReinforcementsGoInStepsCappedByThePool) {
  struct Case {
    int step, pool, placed, poolLeft;
  };
  // Each case is step, pool, armies placed, pool left. The placement is the smaller of step and
  // pool, so step 50 with a pool of 7 places 7 and empties the pool, and the seat's army total
  // grows by the same amount.
  for (const Case &c :
       {Case{1, 7, 1, 6}, Case{5, 7, 5, 2}, Case{50, 7, 7, 0}, Case{10, 10, 10, 0}}) {
    SCOPED_TRACE(c.step);
    SetUp();
    game.TransportStep = c.step;
    Human().Pool = c.pool;
    Left(4);
    EXPECT_EQ(ArmiesOn(4), 1 + c.placed);
    EXPECT_EQ(Human().Pool, c.poolLeft);
    EXPECT_EQ(Human().Armies, 9 + c.placed);
    EXPECT_EQ(Human().Selected, 4);
    EXPECT_EQ(ui.calls.back(), "UpdateAllocation 0")
        << "the allocation shows the pool after placing, not the selection";
  }
}

// With a pool of 3, clicks on the enemy country 2 and on the unowned country 3 do nothing, and End
// Turn is refused while armies remain.
TEST_F(HumanTurn, PlacingIgnoresOtherCountriesAndBlocksAttacksAndEndTurn) {
  Human().Pool = 3;
  Left(2);
  Left(3);
  EXPECT_EQ(ArmiesOn(2), 4);
  EXPECT_EQ(game.Countries[3].Owner, kNobody);
  EndTurnAction(ctx);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(Human().Pool, 3);
}

TEST_F(HumanTurn, SelectionFramesTheSourceAndClickingItAgainClearsIt) {
  Left(0);
  EXPECT_EQ(Human().Selected, 0);
  EXPECT_EQ(ui.allocationText, "Selected:\rAlpha");
  EXPECT_EQ(ui.Count("SetCountryFrame 0 on"), 1);
  Left(0);
  EXPECT_EQ(Human().Selected, -1);
  EXPECT_EQ(ui.allocationText, "Waiting");
  EXPECT_EQ(ui.Count("SetCountryFrame 0 off"), 1);
  EXPECT_EQ(game.CurrentPlayer, 0);
}

// Country 4 holds one army, so it cannot be a source and no frame is drawn.
TEST_F(HumanTurn, ACountryWithOneArmyIsNotSelectedAsSource) {
  Left(4);
  EXPECT_EQ(Human().Selected, -1);
  EXPECT_EQ(ui.Count("SetCountryFrame"), 0);
}

// With step 5 and Target already on country 1, the test expects 4 armies to move, leaving the one
// army a source keeps: 0 drops from 5 to 1 and 1 rises from 3 to 7.
TEST_F(HumanTurn, MovingIntoTheConqueredCountryAsksNothing) {
  game.TransportStep = 5;
  Left(0);
  Human().Target = 1; // as the battle leaves it after taking 1 from 0
  Left(1);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ArmiesOn(0), 1);
  EXPECT_EQ(ArmiesOn(1), 7);
  EXPECT_EQ(Human().Selected, 1) << "the emptied source hands the selection on";
  EXPECT_EQ(Human().Armies, 9) << "a move changes no total";
  EXPECT_EQ(game.CurrentPlayer, 0);
}

// Trace: the first click on 1 asks, and No makes 1 the selection. Then 0 is clicked from 1 (3
// armies), Yes declares 0 as FreeMove, and one army moves at step 1, leaving 2 and 6. The next
// click moves the last spare army, 1 is left with one and the turn ends. FreeMove thus holds the
// destination country and is -1 before a declaration.
TEST_F(HumanTurn, NoThenYesToTheFreeMoveQuestionUntilTheSourceRunsDown) {
  ui.answers = {Answer::No, Answer::Yes};
  Left(0);
  Left(1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Is this The Free Move?");
  EXPECT_EQ(ui.messages[0].caption, kAppTitle);
  EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].icon, Icon::Question);
  EXPECT_EQ(Human().Selected, 1) << "No selects the clicked country";
  EXPECT_EQ(Human().FreeMove, -1);
  EXPECT_EQ(ArmiesOn(1), 3);

  Left(0);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(Human().FreeMove, 0);
  EXPECT_EQ(ArmiesOn(1), 2);
  EXPECT_EQ(ArmiesOn(0), 6);
  Left(0); // further clicks on the declared country move again without asking
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ArmiesOn(1), 1);
  EXPECT_EQ(game.CurrentPlayer, -1) << "the source ran down to 1 army: the turn ends";
}

TEST_F(HumanTurn, DuringTheFreeMoveOnlyTheDeclaredCountryMovesAndTheSourceEndsTheTurn) {
  Left(0);
  Left(1); // Yes, the first button of the recording front end
  ASSERT_EQ(Human().FreeMove, 1);
  Left(4); // another neighbour of the source: nothing
  EXPECT_EQ(ArmiesOn(4), 1);
  EXPECT_EQ(Human().Selected, 0);
  Left(2); // attacks are over
  EXPECT_EQ(ArmiesOn(2), 4);
  // Four left clicks have been made so far, and each clears the fight results once; no fight adds
  // a fifth call.
  EXPECT_EQ(ui.Count("SetFightResults"), 4) << "only the clearing on every left click";
  Left(0);
  EXPECT_EQ(game.CurrentPlayer, -1);
}

// UnSelect with no free move leaves the turn running; once FreeMove is set, BackgroundClick ends
// it.
TEST_F(HumanTurn, UnSelectEndsTheTurnOnlyAfterTheFreeMoveBegan) {
  UnSelect(ctx);
  EXPECT_EQ(game.CurrentPlayer, 0);
  Human().FreeMove = 1;
  BackgroundClick(ctx);
  EXPECT_EQ(game.CurrentPlayer, -1) << "even with nothing selected";
}

// From 3 armies a step of 5 moves only the 2 spare ones, leaving 1 on the source. In the free move
// that exhausted source ends the turn, while a move into the conquered Target keeps the turn and
// passes the selection on.
TEST_F(HumanTurn, AStepOfFiveFromThreeArmiesMovesTwo) {
  for (bool freeMove : {false, true}) {
    SCOPED_TRACE(freeMove);
    SetUp();
    game.TransportStep = 5;
    Own(0, 0, 3);
    Left(0);
    if (freeMove) {
      Left(1); // Yes
    } else {
      Human().Target = 1;
      Left(1);
    }
    EXPECT_EQ(ArmiesOn(0), 1);
    EXPECT_EQ(ArmiesOn(1), 5);
    EXPECT_EQ(game.CurrentPlayer, freeMove ? -1 : 0);
    if (!freeMove) {
      EXPECT_EQ(Human().Selected, 1);
    }
  }
}

// Country 1 is given 6 armies so that it could attack. Each case sets up one bar to attacking
// country 2 and expects both countries and the preset Target to be untouched. The selection is
// made before the pool is set, so the first case still has a source.
TEST_F(HumanTurn, AttackClicksThatDoNotFitAreIgnored) {
  struct Case {
    const char *what;
    int pool, freeMove, select;
  };
  for (const Case &c : {Case{"armies to place", 2, -1, 1}, Case{"nothing selected", 0, -1, -1},
                        Case{"free move declared", 0, 1, 1}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    Own(1, 0, 6);
    if (c.select >= 0)
      Left(c.select);
    Human().Pool = c.pool;
    Human().FreeMove = c.freeMove;
    Human().Target = 3;
    Left(2);
    EXPECT_EQ(ArmiesOn(2), 4);
    EXPECT_EQ(ArmiesOn(1), 6);
    EXPECT_EQ(Human().Target, 3);
  }
}

// 3 borders only 2, so it is no neighbour of source 0; the click clears the selection without
// claiming 3 or ending the turn.
TEST_F(HumanTurn, AnAttackOnACountryThatIsNoNeighbourClearsTheSelection) {
  Left(0);
  Left(3);
  EXPECT_EQ(Human().Selected, -1);
  EXPECT_EQ(game.Countries[3].Owner, kNobody);
  EXPECT_EQ(game.CurrentPlayer, 0);
}

// With 2 armies still in the pool, End Turn is refused and the selection stays. In scenario
// editing the same pool does not block, and ending clears the selection.
TEST_F(HumanTurn, EndTurnWaitsForThePoolOutsideScenarioEditing) {
  Left(0);
  Human().Pool = 2;
  EndTurnAction(ctx);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(Human().Selected, 0);
  game.ScenarioMode = true;
  EndTurnAction(ctx);
  EXPECT_EQ(game.CurrentPlayer, -1);
  EXPECT_EQ(game.Players[0].Selected, -1);
}

// Each refusal leaves one hint, and the next accepted action clears it.
TEST_F(HumanTurn, RefusalsTellWhatToDoInstead) {
  // Each case runs a refused action from a fresh SetUp and names the hint constant expected last
  // in the recording; hints come without any message box.
  const struct {
    const char *what;
    std::function<void()> refused;
    const char *hint;
  } cases[] = {
      {"End Turn with armies to place",
       [this] {
         Human().Pool = 2;
         EndTurnAction(ctx);
       },
       kHintPlaceBeforeEnding},
      {"an attack with armies to place",
       [this] {
         Human().Pool = 2;
         Left(2);
       },
       kHintPlaceBeforeAttacking},
      {"an attack with nothing selected", [this] { Left(2); }, kHintSelectFirst},
      {"an attack on no neighbour",
       [this] {
         Left(1);
         Left(3);
       },
       kHintNotANeighbour},
      {"a country with one army", [this] { Left(4); }, kHintOneArmyCannotAct},
      {"an attack after the free move",
       [this] {
         // Country 1 with 3 armies becomes the source before FreeMove is forced, so only the free
         // move blocks the attack.
         Left(1);
         Human().FreeMove = 0;
         Left(2);
       },
       kHintNoAttackAfterFreeMove},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.refused();
    ASSERT_FALSE(ui.hints.empty());
    EXPECT_EQ(ui.hints.back(), c.hint);
    EXPECT_TRUE(ui.messages.empty());
    // Pool and FreeMove are cleared so that the background click is accepted, and its empty hint
    // replaces the refusal's.
    Human().Pool = 0;
    Human().FreeMove = -1;
    BackgroundClick(ctx);
    EXPECT_EQ(ui.hints.back(), "");
  }
}

// In the claim phase, clicks on an enemy country (2) and on an own one (0) change nothing. The
// unowned 3 is taken with one army, the pool drops from 1 to 0 and the turn ends.
TEST_F(HumanTurn, ClaimingTakesOnlyAnUnownedCountryAndEndsTheTurn) {
  game.Phase = GamePhase::Claim;
  Human().Pool = 1;
  Left(2);
  Left(0);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(ArmiesOn(0), 5);
  Left(3);
  EXPECT_EQ(game.Countries[3].Owner, 0);
  EXPECT_EQ(ArmiesOn(3), 1);
  EXPECT_EQ(Human().CountryCount, 4);
  EXPECT_EQ(Human().Pool, 0);
  EXPECT_EQ(game.CurrentPlayer, -1);
}

// Seat 1 also starts with 12, so the test shows that only the placing seat's StartArmiesLeft
// falls. Clicks on the enemy 2 and the unowned 3 are ignored, and the army placed on own country 4
// ends the turn.
TEST_F(HumanTurn, AStartArmyGoesOnAnOwnCountryAndCountsDownOnlyThePlacingSeat) {
  Human().Pool = 1;
  Human().StartArmiesLeft = 12;
  game.Players[1].StartArmiesLeft = 12;
  Left(2);
  Left(3);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(Human().StartArmiesLeft, 12);
  Left(4);
  EXPECT_EQ(ArmiesOn(4), 2);
  EXPECT_EQ(Human().StartArmiesLeft, 11);
  EXPECT_EQ(game.Players[1].StartArmiesLeft, 12);
  EXPECT_EQ(game.CurrentPlayer, -1);
}

// Trace with step 5: claiming 3 takes 5 from 999, leaving 994. Adding to seat 1's country 2 is
// capped by that seat's pool of 3, giving 7. Removing from 1 (3 armies) takes all 3 back to a pool
// of 997 and leaves 1 unowned. Removing from 2 takes a full 5, leaving 2 and refilling seat 1's
// pool to 5.
TEST_F(HumanTurn, ScenarioEditingAddsAndRemovesInStepsAndEmptiedCountriesBelongToNobody) {
  game.ScenarioMode = true;
  game.TransportStep = 5;
  Human().Pool = 999;
  game.Players[1].Pool = 3;
  Left(3); // unowned: claimed for the editing seat
  EXPECT_EQ(game.Countries[3].Owner, 0);
  EXPECT_EQ(ArmiesOn(3), 5);
  EXPECT_EQ(Human().Pool, 994);
  EXPECT_EQ(Human().CountryCount, 4);
  Left(2); // another seat's country takes from that seat's pool
  EXPECT_EQ(ArmiesOn(2), 7);
  EXPECT_EQ(game.Players[1].Pool, 0);
  EXPECT_EQ(game.Players[1].Armies, 7);
  EXPECT_EQ(Human().Pool, 994);
  EXPECT_EQ(game.CurrentPlayer, 0) << "editing goes on until Switch Player";

  Right(1); // 3 armies, step 5
  EXPECT_EQ(ArmiesOn(1), 0);
  EXPECT_EQ(game.Countries[1].Owner, kNobody);
  EXPECT_EQ(Human().Pool, 997);
  EXPECT_EQ(Human().CountryCount, 3);
  Right(2);
  EXPECT_EQ(ArmiesOn(2), 2);
  EXPECT_EQ(game.Players[1].Pool, 5);
  EXPECT_EQ(game.Countries[2].Owner, 1);
}

// No pool is set, so the claim gives the country to the seat with zero armies.
TEST_F(HumanTurn, ScenarioClaimWithAnEmptyPoolLeavesTheCountryWithNoArmies) {
  game.ScenarioMode = true;
  Left(3);
  EXPECT_EQ(game.Countries[3].Owner, 0);
  EXPECT_EQ(ArmiesOn(3), 0);
}

// In each phase no turn waits (CurrentPlayer -1). Left clicks and End Turn must leave owners and
// armies as in the copy, and only a scenario right click removes an army, taking country 1 from 3
// to 2.
TEST_F(HumanTurn, ClicksWhileNoHumanTurnWaitsChangeNothingButScenarioRemoval) {
  struct Phase {
    const char *name;
    GamePhase gamePhase;
    bool scenario;
  };
  for (const Phase &phase :
       {Phase{"claim", GamePhase::Claim, false}, Phase{"main", GamePhase::Main, false},
        Phase{"scenario", GamePhase::Main, true}}) {
    SCOPED_TRACE(phase.name);
    SetUp();
    game.Phase = phase.gamePhase;
    game.ScenarioMode = phase.scenario;
    game.Players[-1].Pool = 5;
    game.CurrentPlayer = -1;
    const Game before = game;
    for (int c : {0, 1, 2, 3})
      Left(c);
    EndTurnAction(ctx);
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(game.Countries[c].Owner, before.Countries[c].Owner);
      EXPECT_EQ(game.Countries[c].Armies, before.Countries[c].Armies);
    }
    EXPECT_EQ(game.CurrentPlayer, -1);
    EXPECT_TRUE(ui.messages.empty());
    Right(1);
    EXPECT_EQ(ArmiesOn(1), phase.scenario ? 2 : 3);
  }
}

TEST_F(HumanTurn, RightClickClearsTheSelectionOutsideScenarioEditing) {
  Left(0);
  Right(2);
  EXPECT_EQ(Human().Selected, -1);
  EXPECT_EQ(ArmiesOn(2), 4);
}

TEST_F(HumanTurn, PopupShowsOnRightAndMiddlePressesOutsideScenarioEditing) {
  EXPECT_FALSE(PopupOnPress(game, MouseButton::Left));
  EXPECT_TRUE(PopupOnPress(game, MouseButton::Right));
  EXPECT_TRUE(PopupOnPress(game, MouseButton::Middle));
  game.ScenarioMode = true;
  EXPECT_FALSE(PopupOnPress(game, MouseButton::Right));
}

// Each border is followed by "; ". Seat 1 is shown as owner 2 and the unowned Delta as 0, each
// followed by a different trailing character.
TEST_F(HumanTurn, PopupTextNamesContinentBordersOwnerAndArmies) {
  game.Countries[2].Continent = 0;
  EXPECT_EQ(PopupText(game, 2), "Gamma\rBelongs to Northland\rHave Borders with Beta; Delta; \r"
                                " Owned by 2\u00A5 with 4 Armies");
  game.Countries[3].Continent = 0;
  EXPECT_EQ(PopupText(game, 3), "Delta\rBelongs to Northland\rHave Borders with Gamma; \r"
                                " Owned by 0  with 0 Armies");
}

// Twenty seeds check the rule whatever the dice. Without FightTillDeath one click gives one
// exchange, the defender keeps country 2, and the last recorded call is UpdateStats 0.
TEST_F(HumanTurn, AnAttackWithoutFightTillDeathIsOneExchange) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SetUp();
    gen.seed(seed);
    Own(1, 0, 10); // three attack dice against two defence dice: two armies lost in all
    Left(1);
    Left(2);
    EXPECT_EQ((10 - ArmiesOn(1)) + (4 - ArmiesOn(2)), 2);
    EXPECT_EQ(game.Countries[2].Owner, 1);
    EXPECT_FALSE(ui.fightResults.empty());
    EXPECT_EQ(ui.calls.back(), "UpdateStats 0");
    EXPECT_EQ(game.CurrentPlayer, 0);
  }
}

// With FightTillDeath the fight stops only when country 2 falls or attacker 1 is down to one army.
// Target records the taken country and is -1 otherwise.
TEST_F(HumanTurn, FightTillDeathGoesOnUntilOneSideCannot) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SetUp();
    gen.seed(seed);
    game.FightTillDeath = true;
    Own(1, 0, 10);
    Left(1);
    Left(2);
    const bool taken = game.Countries[2].Owner == 0;
    EXPECT_TRUE(taken || ArmiesOn(1) == 1) << seed;
    EXPECT_EQ(Human().Target, taken ? 2 : -1);
  }
}

// Taking the empty country sets Conquered. A click on the taken country then moves one more army
// at step 1 without asking, while other own neighbours of source 1 still bring the question.
TEST_F(HumanTurn, AfterAConquestTheTakenCountryFillsWithoutTheQuestion) {
  Own(2, 1, 0); // an emptied enemy country falls to any attack
  Own(1, 0, 6);
  Left(1);
  Left(2);
  ASSERT_EQ(game.Countries[2].Owner, 0);
  EXPECT_TRUE(Human().Conquered);
  const int moved = ArmiesOn(2);
  Left(2);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ArmiesOn(2), moved + 1);
  Left(0); // any other own neighbour of the source asks
  EXPECT_EQ(ui.messages.size(), 1u);
}

// Countries 5 onward are chained to seat 0 with one army each, 3 is also given to seat 0, and 2 is
// left empty for seat 1. Taking 2 therefore leaves seat 0 owning every country, and the win ends
// the turn.
TEST_F(HumanTurn, AnAttackThatWinsTheGameEndsTheTurn) {
  for (int c = 5; c < kCountries; ++c) {
    Own(c, 0, 1);
    game.Countries[c].Borders = {c - 1, -1, -1, -1, -1, -1};
  }
  TallyBoard(game);
  Own(3, 0, 1);
  Own(2, 1, 0);
  Own(1, 0, 6);
  Left(1);
  Left(2);
  EXPECT_EQ(game.Countries[2].Owner, 0);
  EXPECT_EQ(game.CurrentPlayer, -1);
}

} // namespace
} // namespace kordanth
