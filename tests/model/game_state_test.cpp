/*
 * Checks the seat tables set by InitTables, the start values of a new Game, the one-way
 * IsNeighbour lookup, the number formatters, and how a die is drawn from the generator.
 */
#include <gtest/gtest.h>

#include "model/game_state.h"
#include "model/number_text.h"
#include "model/random.h"

namespace kordanth {
namespace {

TEST(GameState, InitTablesGivesEverySeatItsColourSymbolAndStartArmies) {
  Game game;
  InitTables(game);
  // Index -1 is valid on Players; that entry is white with a blank symbol.
  EXPECT_EQ(game.Players[-1].Color, 0xFFFFFFu);
  EXPECT_EQ(game.Players[-1].Symbol, " ");
  EXPECT_EQ(game.Players[0].Color, 0xFF00FFu);
  EXPECT_EQ(game.Players[0].Symbol, "\u2020");
  EXPECT_EQ(game.Players[2].Color, 0x0000FFu);
  EXPECT_EQ(game.Players[6].Color, 0x000000u);
  EXPECT_EQ(game.Players[6].Symbol, "\u00B6");
  EXPECT_EQ(kStartArmiesBySeats[1], 0);
  EXPECT_EQ(kStartArmiesBySeats[4], 20);
  EXPECT_EQ(kStartArmiesBySeats[7], 10);
  EXPECT_EQ(kPlayerTypeNames[1], "Player");
}

TEST(GameState, StartValuesAreThoseOfAFreshProgram) {
  Game game;
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(game.Round, 0);
  EXPECT_EQ(game.TransportStep, 1);
  EXPECT_EQ(game.Phase, GamePhase::Main);
  EXPECT_FALSE(game.ScenarioMode);
  EXPECT_EQ(game.Countries[42].Owner, kNobody);
  EXPECT_EQ(game.Countries[43].Owner, kNobody);
}

TEST(GameState, IsNeighbourLooksOnlyInTheFirstCountrysSlots) {
  Game game;
  game.Countries[3].Borders = {4, 7, -1, -1, -1, -1};
  EXPECT_TRUE(IsNeighbour(game, 3, 7));
  // Country 7 has no borders set here, so the lookup finds nothing even though 3 lists 7.
  EXPECT_FALSE(IsNeighbour(game, 7, 3));
  EXPECT_FALSE(IsNeighbour(game, 3, 5));
}

TEST(NumberText, SignedPlainAndZeroFilledForms) {
  EXPECT_EQ(SignedText(12), " 12");
  EXPECT_EQ(SignedText(0), " 0");
  EXPECT_EQ(SignedText(-1), "-1");
  EXPECT_EQ(PlainText(-1), "-1");
  EXPECT_EQ(ZeroFilled(7, 3), "007");
  // The width is a minimum: a longer number is never cut.
  EXPECT_EQ(ZeroFilled(1234, 3), "1234");
  EXPECT_EQ(ZeroFilled(0, 2), "00");
}

TEST(RandomSource, DrawsFollowTheGeneratorExactly) {
  Generator a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    std::uint32_t raw = b();
    int die = RollDie(a);
    // The raw 32-bit draw is scaled into [0, 6), truncated and shifted up by one, so raw 0 gives 1
    // and raw 2^32 - 1 gives 6.
    EXPECT_EQ(die, static_cast<int>(raw / 4294967296.0 * 6) + 1);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
  }
}

} // namespace
} // namespace kordanth
