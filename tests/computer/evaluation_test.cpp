#include <gtest/gtest.h>

#include <algorithm>

#include "computer/computer_board.h"
#include "model/rounding.h"

namespace kordanth::testing {
namespace {

TEST(ComputerTables, ListsArePermutationsAndRanksCountDownFromTheFront) {
  for (const auto *order : {&PlaceOrder, &TargetOrder}) {
    std::array<int, kCountries> sorted = *order;
    std::sort(sorted.begin(), sorted.end());
    for (int c = 0; c < kCountries; ++c)
      EXPECT_EQ(sorted[c], c);
  }
  Game game;
  InitComputerTables(game);
  EXPECT_EQ(game.Ratings[39].TargetRank, 42);
  EXPECT_EQ(game.Ratings[33].TargetRank, 1);
  EXPECT_EQ(game.Ratings[31].PlaceRank, 42);
  EXPECT_EQ(game.Ratings[26].PlaceRank, 1);
  EXPECT_EQ(game.Ratings[37].ClaimValue, 2 * 41 + 39);
}

TEST(ComputerTables, ClaimOrderSortsByValueAndKeepsEqualValuesInCountryOrder) {
  Game game;
  InitComputerTables(game);
  const std::array<int, kCountries> order{37, 2,  19, 41, 3,  38, 11, 31, 39, 40, 9,  12, 1,  0,
                                          15, 36, 25, 20, 21, 22, 23, 4,  27, 30, 5,  24, 17, 18,
                                          10, 14, 13, 6,  7,  16, 8,  29, 28, 32, 26, 34, 35, 33};
  const std::array<int, kCountries> values{
      121, 114, 114, 109, 104, 97, 94, 94, 94, 94, 91, 91, 87, 86, 80, 79, 76, 75, 75, 74, 69,
      67,  67,  67,  64,  64,  49, 46, 43, 42, 41, 40, 37, 37, 34, 26, 18, 13, 10, 10, 9,  7};
  EXPECT_EQ(game.ClaimOrder, order);
  for (int i = 0; i < kCountries; ++i) {
    EXPECT_EQ(game.Ratings[order[i]].ClaimValue, values[i]) << "position " << i;
  }
}

TEST(EvaluateMap, RatesOwnCountriesAndTheirEnemyNeighbours) {
  ComputerBoard b;
  b.Put(10, 0, 5);
  b.Put(12, 0, 3);
  b.Put(13, 0, 9);
  b.Put(20, 1, 4);
  b.Put(21, 1, 7);
  b.Put(22, 1, 2);
  b.Link(10, 20);
  b.AddBorder(10, 20); // listed twice: its armies count twice
  b.Link(10, 12);
  b.Link(12, 21);
  b.Link(10, 13);
  // Left over from an earlier evaluation: country 5 could attack 22 then.
  b.Put(5, 0, 5);
  b.Link(5, 22);
  EvaluateMap(b.game, 0);
  ASSERT_EQ(b.Rating(22).AttackFrom, 5);
  b.Put(5, 1, 5);

  EvaluateMap(b.game, 0);

  EXPECT_TRUE(b.Rating(10).Own);
  EXPECT_TRUE(b.Rating(10).Frontier);
  EXPECT_EQ(b.Rating(10).Threat, 8);
  EXPECT_TRUE(b.Rating(12).Frontier);
  EXPECT_EQ(b.Rating(12).Threat, 7);
  EXPECT_TRUE(b.Rating(13).Own);
  EXPECT_FALSE(b.Rating(13).Frontier);
  EXPECT_EQ(b.Rating(13).Threat, 0);
  EXPECT_FALSE(b.Rating(20).Own);
  EXPECT_EQ(b.Rating(20).AttackFrom, 10);
  EXPECT_EQ(b.Rating(20).AttackArmies, 5);
  EXPECT_EQ(b.Rating(21).AttackFrom, 12);
  EXPECT_EQ(b.Rating(22).AttackFrom, -1);
  EXPECT_EQ(b.Rating(22).AttackArmies, 0);
}

TEST(EvaluateMap, AttackFromIsTheStrongestNeighbourAndTheLowerNumberOnATie) {
  struct Case {
    int armies10, armies11, attackFrom;
  };
  for (const Case &test : {Case{5, 5, 10}, Case{5, 6, 11}, Case{6, 5, 10}}) {
    ComputerBoard b;
    b.Put(10, 0, test.armies10);
    b.Put(11, 0, test.armies11);
    b.Put(20, 1, 4);
    b.Link(11, 20);
    b.Link(10, 20);
    EvaluateMap(b.game, 0);
    EXPECT_EQ(b.Rating(20).AttackFrom, test.attackFrom)
        << test.armies10 << " against " << test.armies11;
  }
}

TEST(ContinentScore, ShareOfTheBonusPlusTheNearCompletionPremium) {
  ComputerBoard b;
  // Continent 0: countries 0..3, bonus 2. Continent 1: countries 4..11, bonus 1.
  // Continent 2: countries 12..14, bonus 5. Seat 0 holds country 20 elsewhere.
  b.game.Continents[0].Bonus = 2;
  b.game.Continents[1].Bonus = 1;
  b.game.Continents[2].Bonus = 5;
  for (int c = 0; c <= 14; ++c)
    b.PutInContinent(c, c <= 3 ? 0 : c <= 11 ? 1 : 2);
  b.Put(20, 0, 1);

  struct Case {
    int first, owned; // seat 0 holds countries first..first+owned-1
    int b;
    double score;
  };
  const Case cases[] = {
      {0, 4, 0, 100.0}, // whole continent: 20 x bonus + 60
      {0, 3, 0, 70.0},  // one missing: +40
      {0, 2, 0, 40.0},  // two missing: +20
      {0, 1, 0, 10.0},  // three missing: the share alone
      {0, 0, 0, 0.0},   {4, 1, 4, 2.5}, {4, 3, 4, 7.5}, {12, 1, 12, 100.0 / 3 + 20},
  };
  for (const Case &test : cases) {
    for (int c = test.first; c < test.first + 8 && c <= 14; ++c) {
      SetOwner(b.game, c, c < test.first + test.owned ? 0 : kFillerSeat);
    }
    EXPECT_NEAR(ContinentScore(b.game, 20, test.b), test.score, 1e-9)
        << test.owned << " owned from " << test.first;
  }
  // The seat is that of the first country, the continent that of the second:
  // seat 0 still holds 4..6 of continent 1, seat 1 none of it.
  SetOwner(b.game, 13, 1);
  EXPECT_DOUBLE_EQ(ContinentScore(b.game, 20, 4), 7.5);
  EXPECT_DOUBLE_EQ(ContinentScore(b.game, 13, 4), 0.0);
}

TEST(PlacementScore, FallsByOnePerArmyWhenTheContinentScoreIsWhole) {
  ComputerBoard b;
  // 37 is second in PlaceOrder: (42 - 1) / 2 = 20.5. Its continent 0 has four
  // countries with bonus 2, of which seat 0 holds one: 10.
  b.game.Continents[0].Bonus = 2;
  for (int c : {37, 0, 1, 2})
    b.PutInContinent(c, 0);
  b.Put(37, 0, 1);
  b.Put(36, 1, 3);
  b.Link(37, 36);
  EvaluateMap(b.game, 0);
  const int position = ComputerBoard::PlacePosition(37);
  for (int expected : {33, 32, 31, 30}) {
    EXPECT_EQ(PlacementScore(b.game, position), expected);
    PlaceArmies(b.game, 37, 1);
  }
}

TEST(PlacementScore, RoundsAnExactHalfToTheEvenNeighbour) {
  ComputerBoard b;
  // 31 is first in PlaceOrder: 21. Its continent 1 has eight countries with
  // bonus 1, of which seat 0 holds one: 2.5, so every score ends in a half.
  b.game.Continents[1].Bonus = 1;
  for (int c : {31, 0, 1, 2, 3, 4, 5, 6})
    b.PutInContinent(c, 1);
  b.Put(31, 0, 4);
  b.Put(30, 1, 6);
  b.Link(31, 30);
  EvaluateMap(b.game, 0);
  for (int expected : {26, 24, 24, 22}) { // 25.5, 24.5, 23.5, 22.5
    EXPECT_EQ(PlacementScore(b.game, 0), expected);
    PlaceArmies(b.game, 31, 1);
  }
}

TEST(AttackScore, HardGainsAgainstHumansAndHoldsBackAgainstDummies) {
  struct Case {
    PlayerType attacker, defender;
    int score;
  };
  const Case cases[] = {
      {PlayerType::Medium, PlayerType::Human, 67}, {PlayerType::Medium, PlayerType::Dummy, 67},
      {PlayerType::Dummy, PlayerType::Human, 67},  {PlayerType::Hard, PlayerType::Medium, 67},
      {PlayerType::Hard, PlayerType::Hard, 67},    {PlayerType::Hard, PlayerType::Human, 77},
      {PlayerType::Hard, PlayerType::Dummy, 47},
  };
  for (const Case &test : cases) {
    ComputerBoard b;
    // 39 is first in TargetOrder: 21. Continent 0 = 37..40, bonus 2; the
    // attacker holds two of the four: 0.5 x 40 + 20.
    b.game.Continents[0].Bonus = 2;
    for (int c = 37; c <= 40; ++c)
      b.PutInContinent(c, 0);
    b.Put(38, 0, 10);
    b.Put(40, 0, 1);
    b.Put(39, 1, 4);
    b.Put(37, 1, 1);
    b.game.Players[0].PType = test.attacker;
    b.game.Players[1].PType = test.defender;
    EXPECT_EQ(AttackScore(b.game, 38, 0), test.score)
        << static_cast<int>(test.attacker) << " on " << static_cast<int>(test.defender);
  }
}

// The scores are worked out in whole numbers; they must equal the rule's
// formulas in floating point for every rank, army count and threat.
TEST(MoveScore, AndDefenceScoreEqualTheirFormulasInFloatingPoint) {
  ComputerBoard b;
  for (int rank = 0; rank <= 42; ++rank) {
    CountryRating &rating = b.game.Ratings[7];
    rating.TargetRank = rank;
    rating.PlaceRank = rank;
    for (bool frontier : {false, true}) {
      rating.Frontier = frontier;
      EXPECT_EQ(MoveScore(b.game, 7), CInt(Int((frontier ? 40 : 0) + rank / 3.0 + 0.5)))
          << rank << " " << frontier;
    }
    for (int armies = 1; armies <= 30; ++armies) {
      b.Put(7, 0, armies);
      for (int threat = 0; threat <= 60; ++threat) {
        rating.Threat = threat;
        EXPECT_EQ(DefenceScore(b.game, 7), Int(armies - threat + rank / 3.0 + 0.5))
            << rank << " " << armies << " " << threat;
      }
    }
  }
}

TEST(MoveScore, FrontierDestinationsScoreAtLeast40AndOthersBelow15) {
  ComputerBoard b;
  for (int c = 0; c < kCountries; ++c) {
    b.game.Ratings[c].Frontier = true;
    EXPECT_GE(MoveScore(b.game, c), 40);
    b.game.Ratings[c].Frontier = false;
    EXPECT_LT(MoveScore(b.game, c), 15);
    EXPECT_GE(MoveScore(b.game, c), 0);
  }
  b.game.Ratings[39].Frontier = true;
  EXPECT_EQ(MoveScore(b.game, 39), 54); // rank 42
  EXPECT_EQ(MoveScore(b.game, 34), 1);  // rank 2: 0.67 + 0.5
  EXPECT_EQ(MoveScore(b.game, 33), 0);  // rank 1: 0.33 + 0.5
}

TEST(ChoosePlacement, NoOwnedFrontierCountryGivesMinusOne) {
  ComputerBoard b;
  b.Put(10, 0, 3);
  b.Put(11, 0, 3);
  b.Link(10, 11);
  EvaluateMap(b.game, 0);
  EXPECT_EQ(ChoosePlacement(b.game), -1);
  EvaluateMap(b.game, 2); // a seat without a country
  EXPECT_EQ(ChoosePlacement(b.game), -1);
}

TEST(ChoosePlacement, TakesTheHighestScoreAndTheEarlierPlaceOnATie) {
  struct Case {
    int armies37, choice;
  };
  // 31 scores Int(21 - (3 - 3) + 0.5) = 21; 37 scores Int(20.5 - (a - 3) + 0.5).
  for (const Case &test : {Case{3, 31}, Case{2, 37}, Case{4, 31}}) {
    ComputerBoard b;
    b.Put(31, 0, 3);
    b.Put(37, 0, test.armies37);
    b.Put(30, 1, 3);
    b.Put(12, 0, 1); // owned, not a frontier: never chosen
    b.Link(31, 30);
    b.Link(37, 30);
    EvaluateMap(b.game, 0);
    EXPECT_EQ(ChoosePlacement(b.game), test.choice) << test.armies37;
  }
}

TEST(SplitArmies, MovesAccordingToWhichSideFacesTheEnemy) {
  struct Case {
    bool fromFrontier, toFrontier;
    int fromArmies, toArmies;
    int fromAfter, toAfter;
  };
  // from = 31 (PlaceRank 42, Threat 3), to = 37 (PlaceRank 41, Threat 2).
  const Case cases[] = {
      {false, true, 8, 3, 1, 10}, {false, false, 8, 3, 1, 10}, {true, false, 8, 3, 8, 3},
      {true, true, 10, 3, 6, 7}, // defence scores 21 : 15 balance at 18 : 18, then one more
      {true, true, 3, 8, 3, 8},  // 14 : 20, the conquered side is already stronger
      {false, true, 1, 3, 1, 3},  {false, false, 1, 3, 1, 3},  {true, false, 1, 3, 1, 3},
      {true, true, 1, 3, 1, 3},
  };
  for (const Case &test : cases) {
    ComputerBoard b;
    b.Put(31, 0, test.fromArmies);
    b.Put(37, 0, test.toArmies);
    b.game.Ratings[31].Frontier = test.fromFrontier;
    b.game.Ratings[37].Frontier = test.toFrontier;
    b.game.Ratings[31].Threat = 3;
    b.game.Ratings[37].Threat = 2;
    SplitArmies(b.ctx, 31, 37);
    EXPECT_EQ(b.At(31).Armies, test.fromAfter) << test.fromFrontier << test.toFrontier;
    EXPECT_EQ(b.At(37).Armies, test.toAfter) << test.fromFrontier << test.toFrontier;
    EXPECT_EQ(b.ui.calls, (std::vector<std::string>{"UpdateCountry 31", "UpdateCountry 37"}));
  }
}

} // namespace
} // namespace kordanth::testing
