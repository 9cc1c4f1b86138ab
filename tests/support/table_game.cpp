/*
 * Starts the program without a window on the shipped database, using a seeded generator. SetSeats
 * and Start then fill the seats and begin play through ctx. CountOwned adds up one seat's
 * countries and armies.
 */
#include "support/table_game.h"

#include <gtest/gtest.h>

#include "play/new_game.h"
#include "play/startup.h"

namespace kordanth::testing {

TableGame::TableGame(std::uint32_t seed) : gen(seed) {
  NoStoredSettings settings;
  const auto error =
      StartUpWithoutWindow(game, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings);
  // A start-up error is recorded as a non-fatal failure with its text, and construction still
  // finishes.
  EXPECT_FALSE(error) << *error;
}

void TableGame::SetSeats(std::initializer_list<PlayerType> types) {
  int seat = 0;
  for (PlayerType type : types)
    game.Players[seat++].PType = type;
  // Seats after the listed ones are set to None.
  for (; seat < kSeats; ++seat)
    game.Players[seat].PType = PlayerType::None;
}

void TableGame::Start(std::initializer_list<PlayerType> types) {
  SetSeats(types);
  // If StartGame fails, ASSERT_TRUE ends the test function here.
  ASSERT_TRUE(StartGame(ctx, false));
}

BoardTotals CountOwned(const Game &game, int seat) {
  BoardTotals totals;
  for (int country = 0; country < kCountries; ++country) {
    const Country &entry = game.Countries[static_cast<std::size_t>(country)];
    // Countries owned by anyone else, or by nobody, are skipped.
    if (entry.Owner != seat)
      continue;
    ++totals.countries;
    totals.armies += entry.Armies;
  }
  return totals;
}

} // namespace kordanth::testing
