// Whole computer-only games, checked after every single turn.
#include <gtest/gtest.h>

#include <string>

#include "play/new_game.h"
#include "play/round_loop.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using testing::CountOwned;
using testing::TableGame;

// The totals the turn kept by hand must be what the board says; no card may be
// lost or held twice; no hand grows past 5.
void ExpectConsistent(const Game &game, bool mainPhaseTurn, const std::string &where) {
  // Each seat's kept totals are compared with a fresh count taken from the board.
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto owned = CountOwned(game, seat);
    // A claim adds the country at once but its army only at the next recount.
    if (mainPhaseTurn) {
      EXPECT_EQ(game.Players[seat].Armies, owned.armies) << where;
    }
    EXPECT_EQ(game.Players[seat].CountryCount, owned.countries) << where;
  }
  for (int country = 0; country < kCountries; ++country) {
    const Country &entry = game.Countries[static_cast<std::size_t>(country)];
    // Every owned country must hold at least one army; unowned countries are skipped.
    if (entry.Owner != kNobody) {
      EXPECT_GE(entry.Armies, 1) << where << ", country " << country;
    }
  }
  // holders counts, for each card, how many filled hand slots name it.
  std::array<int, kCards> holders{};
  int held = 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    const int size = game.HandSize[static_cast<std::size_t>(seat)];
    EXPECT_LE(size, 5) << where;
    held += size;
    for (int slot = 0; slot < kHandSlots; ++slot) {
      const int card = game.Hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)];
      // Slots at or past the hand size must be empty and hold -1; filled slots must name a card
      // index from 0 to kCards - 1.
      if (slot >= size) {
        EXPECT_EQ(card, -1) << where;
      } else if (card >= 0 && card < kCards) {
        ++holders[static_cast<std::size_t>(card)];
      } else {
        ADD_FAILURE() << where << ": seat " << seat << " slot " << slot << " holds " << card;
      }
    }
  }
  int inPile = 0, inHand = 0;
  for (int card = 0; card < kCards; ++card) {
    const CardState state = game.CardStates[static_cast<std::size_t>(card)];
    inPile += state == CardState::InPile;
    inHand += state == CardState::InHand;
    // A card marked InHand must sit in exactly one slot and any other card in none, so a
    // duplicated or lost card fails here.
    EXPECT_EQ(holders[static_cast<std::size_t>(card)], state == CardState::InHand ? 1 : 0)
        << where << ", card " << card;
  }
  EXPECT_EQ(inHand, held) << where;
  // Cards still in the pile plus DrawCount must make up the whole deck.
  EXPECT_EQ(inPile, kCards - game.DrawCount) << where;
}

// Seat mixes of Hard and Medium, two to seven seats, spread over the table.
std::array<PlayerType, kSeats> SeatMix(std::uint32_t seed) {
  std::array<PlayerType, kSeats> seats{};
  // Gives two to seven active seats; seed 5, for example, gives 2 + 5 = 7. Seat i goes to index
  // (3i + seed) mod kSeats, and bit i of the seed picks Hard or Medium, so seed 5 starts Hard,
  // Medium, Hard. All other seats keep their value-initialized type.
  const int active = 2 + static_cast<int>(seed % 6);
  for (int i = 0; i < active; ++i) {
    const auto seat = static_cast<std::size_t>((i * 3 + static_cast<int>(seed)) % kSeats);
    seats[seat] = (seed >> i) % 2 ? PlayerType::Hard : PlayerType::Medium;
  }
  return seats;
}

TEST(WholeGames, EveryComputerOnlyGameEndsWithOneRulerAndConsistentTotals) {
  constexpr int kGames = 200;
  constexpr int kMaxRounds = 1000;
  for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
    TableGame table(seed);
    Game &game = table.game;
    // RandomSetup is off for every third seed and FortifyAtStart is on for every fourth, so setup
    // paths are mixed across the games.
    game.RandomSetup = seed % 3 != 0;
    game.FortifyAtStart = seed % 4 == 0;
    const auto seats = SeatMix(seed);
    for (int seat = 0; seat < kSeats; ++seat)
      game.Players[seat].PType = seats[static_cast<std::size_t>(seat)];
    ASSERT_TRUE(StartGame(table.ctx, false));

    LoopStatus status = LoopStatus::LimitReached;
    while (status == LoopStatus::LimitReached) {
      // Read before the turn, since the turn itself may change the phase.
      const bool mainPhaseTurn = game.Phase == GamePhase::Main;
      // Each call plays one turn, so consistency is checked after every turn; LimitReached means
      // the turn limit stopped play, not the end of the game.
      status = PlayRounds(table.ctx, {.maxRounds = kMaxRounds, .maxTurns = 1});
      // Past the round limit the loop stops, and the assert below then reports the game as
      // unfinished.
      if (!game.Loop.InRound && game.Loop.RoundsPlayed >= kMaxRounds)
        break;
      ExpectConsistent(game, mainPhaseTurn,
                       "seed " + std::to_string(seed) + ", turn " +
                           std::to_string(game.Loop.TurnsPlayed));
      // The first failing turn ends the test, so later turns add no further failures.
      if (::testing::Test::HasFailure())
        return;
    }
    ASSERT_EQ(status, LoopStatus::GameOver) << "seed " << seed;
    // Once the game is over, one seat owns every country, so country 0's owner is the ruler.
    const int ruler = game.Countries[0].Owner;
    EXPECT_EQ(CountOwned(game, ruler).countries, kCountries) << "seed " << seed;
    EXPECT_TRUE(IsActive(game.Players[ruler].PType));
  }
}

} // namespace
} // namespace kordanth
