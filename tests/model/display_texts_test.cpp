/*
 * Checks the strings the display shows for a Game: the per-seat stats table, the turn remark, the
 * allocation line, a country label and the fight-style caption. Most cases start from SmallBoard,
 * whose fixed counts make each expected string exact.
 */
#include <gtest/gtest.h>

#include "cards/cards.h"
#include "model/board.h"
#include "model/display_texts.h"

namespace kordanth {
namespace {

// Seats 1 and 2 play (a human and a Hard computer), seat 3 is empty.
Game SmallBoard() {
  Game game;
  InitTables(game);
  game.Continents = {{{"Wester", 2},
                      {"Norther", 5},
                      {"Middle", 5},
                      {"Souther", 3},
                      {"Easter", 7},
                      {"Islands", 2}}};
  game.Players[0].PType = PlayerType::Human;
  game.Players[0].Armies = 30;
  game.Players[0].Pool = 5;
  game.Players[0].CountryCount = 12;
  for (int card : {0, 1, 2})
    GiveCard(game, 0, card);
  game.Players[1].PType = PlayerType::Hard;
  game.Players[1].Armies = 1234;
  game.Players[1].Pool = 0;
  game.Players[1].CountryCount = 30;
  game.Players[1].OwnsContinent = {true, false, false, true, false, true};
  return game;
}

TEST(DisplayTexts, StatsTableHasOneLinePerPlayingSeatAndWidensForBigArmies) {
  Game game = SmallBoard();
  // Seat 1's 30 armies are zero-filled to "030" and its pool to "05", then come 12 countries and 3
  // cards, with blanks for continents. Seat 2's 1234 is longer than the fill and stays whole, and
  // its continents 0, 3 and 5 show as two-letter names, each in its own column.
  EXPECT_EQ(StatsTableText(game), "1\u2020 Pl 030/05 12 3              \r"
                                  "2\u00A5 Ha 1234/00 30 0  We    So  Is\r");
}

TEST(DisplayTexts, StatsTableIsEmptyWithoutPlayingSeats) {
  Game game;
  InitTables(game);
  EXPECT_EQ(StatsTableText(game), "");
}

TEST(DisplayTexts, RemarkNamesTheSeatItsCountsAndItsContinents) {
  Game game = SmallBoard();
  // A seat that rules nothing reads "None"; otherwise every owned continent is followed by "; ",
  // the last one too.
  EXPECT_EQ(RemarkText(game, 0), "Now Playing \u2020\rOwner of 12 with 30 armies\rRuler of None");
  EXPECT_EQ(
      RemarkText(game, 1),
      "Now Playing \u00A5\rOwner of 30 with 1234 armies\rRuler of Wester; Souther; Islands; ");
  // Between turns the nobody entry is shown.
  EXPECT_EQ(RemarkText(game, kNobody), "Now Playing  \rOwner of 0 with 0 armies\rRuler of None");
}

TEST(DisplayTexts, AllocationShowsStartArmiesOnlyWhileSomeAreLeft) {
  struct Case {
    int pool;
    int startArmiesLeft;
    const char *text;
  };
  // Counts use the signed form, with a blank before non-negative numbers, so -2 takes the blank's
  // place. Start armies in brackets appear only when above zero.
  for (const Case &c : {Case{3, 17, "Not Allocated: 3(17)"}, Case{3, 0, "Not Allocated: 3"},
                        Case{0, 0, "Not Allocated: 0"}, Case{-2, 0, "Not Allocated:-2"}}) {
    Game game = SmallBoard();
    game.Players[0].Pool = c.pool;
    game.Players[0].StartArmiesLeft = c.startArmiesLeft;
    EXPECT_EQ(AllocationText(game, 0), c.text) << c.pool << " " << c.startArmiesLeft;
  }
}

TEST(DisplayTexts, CountryLabelShowsOwnerSymbolAndSignedArmies) {
  Game game = SmallBoard();
  PutCountry(game, 4, 2, 12);
  PutCountry(game, 5, kNobody, 0);
  // The owner's symbol comes before the signed armies; an unowned country gets a blank symbol, so
  // " 0" becomes "  0".
  EXPECT_EQ(CountryLabelText(game, 4), "\u00A7 12");
  EXPECT_EQ(CountryLabelText(game, 5), "  0");
}

TEST(DisplayTexts, FightStyleNamesBothStylesWithTheMenuCaptions) {
  Game game = SmallBoard();
  EXPECT_EQ(FightStyleText(game, 0), "Agressive Attack\rRisky Defense");
  game.Players[0].AttackStyle = AttackStyle::Safe;
  game.Players[0].DefenceStyle = DefenceStyle::Safe;
  EXPECT_EQ(FightStyleText(game, 0), "Safe Attack\rSafe Defense");
  game.Players[0].AttackStyle = AttackStyle::Medium;
  EXPECT_EQ(FightStyleText(game, 0), "Medium Attack\rSafe Defense");
}

} // namespace
} // namespace kordanth
