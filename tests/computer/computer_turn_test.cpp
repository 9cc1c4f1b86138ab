#include <gtest/gtest.h>

#include "computer/computer_board.h"
#include "computer/computer_turn.h"
#include "model/number_text.h"

namespace kordanth::testing {
namespace {

using Calls = std::vector<std::string>;

TEST(ClaimCountry, FromAnEmptyMapTheSeatsTake37Then2Then19) {
  ComputerBoard b;
  for (int c = 0; c < kCountries; ++c)
    b.Put(c, kNobody, 0);
  b.game.Phase = GamePhase::Claim;
  b.game.TurnLog = "last turn";
  b.game.Players[0].Pool = 1;
  b.game.Players[0].PType = PlayerType::Hard;
  b.game.Players[1].PType = PlayerType::Dummy;

  ComputerTurn(b.ctx, 0, true);
  ComputerTurn(b.ctx, 1, true);
  ComputerTurn(b.ctx, 0, true);

  EXPECT_EQ(b.At(37).Owner, 0);
  EXPECT_EQ(b.At(2).Owner, 1);
  EXPECT_EQ(b.At(19).Owner, 0);
  for (int c : {37, 2, 19})
    EXPECT_EQ(b.At(c).Armies, 1);
  EXPECT_EQ(b.game.Players[0].CountryCount, 2);
  EXPECT_EQ(b.game.Players[1].CountryCount, 1);
  // The pool and the army total wait for the round loop and its recount.
  EXPECT_EQ(b.game.Players[0].Pool, 1);
  EXPECT_EQ(b.game.Players[0].Armies, 0);
  EXPECT_EQ(b.game.TurnLog, "last turn");
  EXPECT_EQ(b.ui.calls, (Calls{"UpdateStats 0", "UpdateCountry 37", "UpdateStats 1",
                               "UpdateCountry 2", "UpdateStats 0", "UpdateCountry 19"}));
}

TEST(ClaimCountry, SkipsCountriesAlreadyTaken) {
  ComputerBoard b;
  for (int c = 0; c < kCountries; ++c)
    b.Put(c, kNobody, 0);
  b.Put(37, 3, 1);
  b.Put(19, 3, 1);
  ClaimCountry(b.ctx, 0);
  ClaimCountry(b.ctx, 0);
  EXPECT_EQ(b.At(2).Owner, 0);
  EXPECT_EQ(b.At(41).Owner, 0);
}

// Seat 0 holds 10, 11 and 12; 10 faces 20 (45 armies), 12 faces 21 (30
// armies), 11 lies behind both. Placement scores: 10 = 49, 12 = 47, and 12
// comes first in PlaceOrder, so four armies go to 10, 10, 12 (tie), 10.
// No attack scores above 0; the free move takes 11 to the frontier at 10.
struct QuietTurn : ComputerBoard {
  explicit QuietTurn(PlayerType type) {
    game.Round = 5;
    Player &seat = game.Players[0];
    seat.PType = type;
    seat.Pool = 4;
    seat.Armies = 6;
    seat.CountryCount = 3;
    Put(10, 0, 1);
    Put(11, 0, 4);
    Put(12, 0, 1);
    Put(20, 1, 45);
    Put(21, 1, 30);
    Link(10, 20);
    Link(12, 21);
    Link(10, 11);
    Link(11, 12);
  }
};

const std::string kQuietLogStart = "Player 1\u2020 Turn 5:\r\r"
                                   "Allocation (4):\r"
                                   " 3 to C10\r"
                                   " 1 to C12\r"
                                   "\r";
const std::string kQuietFreeMove = "Free Move:\r 3 armies from C11 to C10";

TEST(ComputerTurn, LogOfAMediumSeatWithoutAttacks) {
  QuietTurn b(PlayerType::Medium);
  ComputerTurn(b.ctx, 0, false);

  EXPECT_EQ(b.game.TurnLog, kQuietLogStart + "\r" + kQuietFreeMove);
  EXPECT_EQ(b.At(10).Armies, 7);
  EXPECT_EQ(b.At(11).Armies, 1);
  EXPECT_EQ(b.At(12).Armies, 2);
  EXPECT_EQ(b.game.Players[0].Pool, 0);
  EXPECT_EQ(b.game.Players[0].Armies, 10);
  EXPECT_EQ(b.ui.calls,
            (Calls{"UpdateAllDisplay", "UpdateStats 0", "UpdateAllocation 0", "UpdateStats 0",
                   "UpdateCountry 10", "UpdateCountry 11", "TurnLogWritten 0"}));
  EXPECT_EQ(b.ui.turnLogs, Calls{b.game.TurnLog});
}

TEST(ComputerTurn, LogOfADummySeatGoesFromTheAllocationToTheFreeMove) {
  QuietTurn b(PlayerType::Dummy);
  ComputerTurn(b.ctx, 0, false);
  EXPECT_EQ(b.game.TurnLog, kQuietLogStart + kQuietFreeMove);
  EXPECT_EQ(b.ui.calls, (Calls{"UpdateAllDisplay", "UpdateStats 0", "UpdateAllocation 0",
                               "UpdateCountry 10", "UpdateCountry 11", "TurnLogWritten 0"}));
}

TEST(ComputerTurn, NoFreeMoveWithoutTwoNeighbouringOwnCountries) {
  QuietTurn b(PlayerType::Medium);
  b.Put(11, 1, 40); // 10 and 12 no longer touch each other through 11
  ComputerTurn(b.ctx, 0, false);
  EXPECT_EQ(b.game.TurnLog.find("Free Move:"), std::string::npos);
  EXPECT_EQ(b.game.TurnLog.back(), '\r');
}

TEST(ComputerTurn, LogBoxNeedsShowDisplayLogAndCountries) {
  struct Case {
    bool show, displayLog;
    int countryCount;
    bool shown;
  };
  const Case cases[] = {{true, true, 3, true},
                        {false, true, 3, false},
                        {true, false, 3, false},
                        {true, true, 0, false}};
  for (const Case &test : cases) {
    QuietTurn b(PlayerType::Hard);
    b.game.DisplayLog = test.displayLog;
    b.game.Players[0].CountryCount = test.countryCount;
    ComputerTurn(b.ctx, 0, test.show);
    // The log is handed over whether or not the box shows.
    EXPECT_EQ(b.ui.turnLogs.size(), 1u);
    ASSERT_EQ(b.ui.messages.size(), test.shown ? 1u : 0u)
        << test.show << test.displayLog << test.countryCount;
    if (!test.shown)
      continue;
    const ShownMessage &box = b.ui.messages[0];
    EXPECT_EQ(box.text, b.game.TurnLog);
    EXPECT_EQ(box.caption, "Kordanth - Player 1\u2020 - Turn 5");
    EXPECT_EQ(box.buttons, Buttons::OkCancel);
    EXPECT_EQ(box.icon, Icon::None);
    EXPECT_EQ(b.ui.calls.back(), "Message " + b.game.TurnLog);
    EXPECT_TRUE(b.game.DisplayLog); // OK leaves the log on
  }
}

TEST(ComputerTurn, CancelInTheLogBoxSwitchesTheLogOff) {
  QuietTurn b(PlayerType::Medium);
  b.ui.answers.push_back(Answer::Cancel);
  ComputerTurn(b.ctx, 0, true);
  EXPECT_FALSE(b.game.DisplayLog);
  EXPECT_EQ(b.ui.calls.back(), "SyncMenus");

  b.game.Players[0].Pool = 2;
  ComputerTurn(b.ctx, 0, true);
  EXPECT_EQ(b.ui.messages.size(), 1u);
  EXPECT_EQ(b.ui.turnLogs.size(), 2u);
}

TEST(ComputerTurn, StartFortifyingPlacesOneArmyAndShowsNothing) {
  QuietTurn b(PlayerType::Hard);
  b.game.Players[0].Pool = 1;
  b.game.Players[0].StartArmiesLeft = 3;
  ComputerTurn(b.ctx, 0, true);

  EXPECT_EQ(b.At(10).Armies, 2);
  EXPECT_EQ(b.At(11).Armies, 4); // no free move
  EXPECT_EQ(b.game.Players[0].StartArmiesLeft, 2);
  EXPECT_EQ(b.game.Players[0].Pool, 0);
  EXPECT_EQ(b.game.Players[0].Armies, 7);
  EXPECT_EQ(b.game.TurnLog, "Player 1\u2020 Turn 5:\r\rAllocation (1):\r");
  EXPECT_EQ(b.ui.calls, Calls{"UpdateCountry 10"});
}

// Seat 0's 11 (40 armies) faces 39 (seat 1, one army), which is worth taking.
struct EasyTarget : ComputerBoard {
  explicit EasyTarget(PlayerType type) {
    game.Round = 2;
    game.Players[0].PType = type;
    game.Players[0].CountryCount = 2;
    game.Players[1].PType = PlayerType::Medium;
    Put(10, 0, 1);
    Put(11, 0, 40);
    Put(39, 1, 1);
    Put(38, 1, 3);
    Link(10, 11);
    Link(11, 39);
    Link(39, 38);
  }
};

TEST(ComputerTurn, ADummySeatNeverAttacks) {
  EasyTarget dummy(PlayerType::Dummy);
  ComputerTurn(dummy.ctx, 0, false);
  EXPECT_EQ(dummy.At(39).Owner, 1);
  EXPECT_EQ(dummy.ui.Count("SetFightResults"), 0);
  EXPECT_EQ(dummy.game.TurnLog.find("ATT:"), std::string::npos);

  // The same board played by a Medium seat is an attack.
  EasyTarget medium(PlayerType::Medium);
  ComputerTurn(medium.ctx, 0, false);
  EXPECT_NE(medium.game.TurnLog.find("\r\rATT: C11/40 attacks C39/1...And Win! ("),
            std::string::npos);
}

TEST(AttackStep, AFallenTargetIsSplitAndLoggedAsAWin) {
  EasyTarget b(PlayerType::Medium);
  EvaluateMap(b.game, 0);
  ASSERT_TRUE(AttackStep(b.ctx, 0));

  EXPECT_EQ(b.At(39).Owner, 0);
  // 11 lies behind the front now, 39 faces 38: all but one army moves on.
  EXPECT_EQ(b.At(11).Armies, 1);
  const int total = b.At(11).Armies + b.At(39).Armies;
  EXPECT_EQ(b.game.TurnLog, "ATT: C11/40 attacks C39/1...And Win! (" + PlainText(total) + "/0)\r");
  EXPECT_TRUE(b.Rating(39).Own); // the map was evaluated again
}

TEST(AttackStep, AnAttackerDownToOneArmyLoses) {
  ComputerBoard b;
  // Both countries alone in continent 0 with bonus 5: the share and the
  // premium outweigh the odds.
  b.game.Continents[0].Bonus = 5;
  b.PutInContinent(11, 0);
  b.PutInContinent(39, 0);
  b.Put(11, 0, 2);
  b.Put(39, 1, 30);
  b.Link(11, 39);
  EvaluateMap(b.game, 0);
  ASSERT_TRUE(AttackStep(b.ctx, 0));
  EXPECT_EQ(b.At(11).Armies, 1);
  EXPECT_EQ(b.game.TurnLog,
            "ATT: C11/2 attacks C39/30...And Lose! (1/" + PlainText(b.At(39).Armies) + ")\r");
}

TEST(AttackStep, GoesOnWhileTheScoreHoldsTheRunnerUpFoundBeforeTheTarget) {
  ComputerBoard b;
  b.game.Players[0].PType = PlayerType::Medium;
  b.game.Players[0].AttackStyle = AttackStyle::Safe; // one die: the attacker bleeds
  b.Put(10, 0, 3);
  b.Put(39, 1, 1); // first in TargetOrder: 3 - 1 + 21 = 23
  b.Put(11, 0, 45);
  b.Put(38, 1, 40); // second: 45 - 40 + 20.5 = 26, the target
  b.Put(12, 0, 10);
  b.Put(40, 1, 5); // third: 10 - 5 + 20 = 25, found after the target
  b.Link(10, 39);
  b.Link(11, 38);
  b.Link(12, 40);
  EvaluateMap(b.game, 0);
  ASSERT_EQ(AttackScore(b.game, 10, 0), 23);
  ASSERT_EQ(AttackScore(b.game, 11, 1), 26);
  ASSERT_EQ(AttackScore(b.game, 12, 2), 25);

  ASSERT_TRUE(AttackStep(b.ctx, 0));
  // Every exchange moves the score by one army, so the retreat comes at the
  // first score below 23; measured against 25 it would have come earlier.
  EXPECT_EQ(AttackScore(b.game, 11, 1), 22);
  EXPECT_EQ(b.At(38).Owner, 1);
  EXPECT_EQ(b.game.TurnLog, "ATT: C11/45 attacks C38/40...And Retreat! (" +
                                PlainText(b.At(11).Armies) + "/" + PlainText(b.At(38).Armies) +
                                ")\r");
}

TEST(AttackStep, NothingWorthAttackingLeavesTheLogAlone) {
  QuietTurn b(PlayerType::Hard);
  EvaluateMap(b.game, 0);
  b.game.TurnLog = "so far";
  EXPECT_FALSE(AttackStep(b.ctx, 0));
  EXPECT_EQ(b.game.TurnLog, "so far");
  EXPECT_TRUE(b.ui.calls.empty());
}

} // namespace
} // namespace kordanth::testing
