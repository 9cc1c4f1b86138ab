// An Expert seat in the files this program writes: read back here it is
// Expert again, while every other reader of the formats finds the Hard seat
// (2) it knows in the common lines, and our record taken out leaves it Hard.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "play/round_loop.h"
#include "storage/saved_game.h"
#include "storage/settings.h"
#include "support/damaged_saves.h"
#include "support/memory_settings_store.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;
using SeatTypes = std::array<PlayerType, kSeats>;

SeatTypes TypesOf(const Game &game) {
  SeatTypes types{};
  for (int s = 0; s < kSeats; ++s)
    types[static_cast<std::size_t>(s)] = game.Players[s].PType;
  return types;
}

// What a game written to one format gives back.
struct Written {
  SeatTypes readBack{};           // read by this program
  std::array<int, kSeats> common; // each seat's number in the lines or keys every reader knows
  SeatTypes withoutRecord{};      // read with our record of the Expert seats taken out
};

SeatTypes ReadSeats(const std::string &text) {
  testing::TableGame other(99);
  SavedGameReading reading = ParseSavedGame(text, other.game);
  if (const auto *refusal = std::get_if<std::string>(&reading)) {
    ADD_FAILURE() << *refusal;
    return {};
  }
  return TypesOf(std::get<SavedGameContent>(reading).game);
}

Written SavedGame(const Game &game, const Generator &gen) {
  const std::string text = ExactSavedGameText(game, gen);
  Written written;
  for (int s = 0; s < kSeats; ++s) {
    // The seat's type leads its first line.
    const std::string line = testing::LineAt(text, 43 + 10 * s);
    written.common[static_cast<std::size_t>(s)] = std::stoi(line.substr(0, line.find(' ', 1)));
  }
  written.readBack = ReadSeats(text);
  written.withoutRecord = ReadSeats(testing::FirstLines(text, kSavedGameLines));
  return written;
}

Written Settings(const Game &game, const Generator &) {
  testing::MemorySettingsStore store;
  SaveSettings(game, store);
  Written written;
  for (int s = 0; s < kSeats; ++s)
    written.common[static_cast<std::size_t>(s)] = std::stoi(store.values[SeatTypeName(s)]);
  Game loaded;
  LoadSettings(loaded, store);
  written.readBack = TypesOf(loaded);
  store.values.erase("ExpertSeats");
  Game bare;
  LoadSettings(bare, store);
  written.withoutRecord = TypesOf(bare);
  return written;
}

TEST(ExpertSeatFiles, AnExpertComesBackAsExpertAndIsHardToEveryOtherReader) {
  const std::pair<const char *, std::function<Written(const Game &, const Generator &)>> formats[] =
      {{"saved game", SavedGame}, {"settings", Settings}};
  const SeatTypes seatTables[] = {
      {kExpert, kHard, kMedium, kNone, kExpert, kDummy, kNone},
      {kNone, kExpert, kNone, kNone, kNone, kNone, kDummy},
      {kExpert, kExpert, kExpert, kExpert, kExpert, kExpert, kExpert},
  };
  for (const SeatTypes &seats : seatTables) {
    testing::TableGame table(3);
    table.Start({seats[0], seats[1], seats[2], seats[3], seats[4], seats[5], seats[6]});
    ASSERT_EQ(PlayRounds(table.ctx, {.maxRounds = 2}), LoopStatus::LimitReached);
    for (const auto &[name, write] : formats) {
      const Written written = write(table.game, table.gen);
      SeatTypes hard = seats;
      for (std::size_t s = 0; s < kSeats; ++s) {
        if (seats[s] == kExpert)
          hard[s] = kHard;
        EXPECT_EQ(written.common[s], static_cast<int>(hard[s])) << name << ", seat " << s + 1;
      }
      EXPECT_EQ(written.readBack, seats) << name;
      EXPECT_EQ(written.withoutRecord, hard) << name;
    }
  }
}

// The records themselves: a version 2 block with its "expert" line, and the
// settings key naming the seats; a game without an Expert has neither.
TEST(ExpertSeatFiles, TheRecordsNameTheExpertSeats) {
  testing::TableGame table(3);
  table.Start({kExpert, kHard, kMedium, kNone, kExpert});
  ASSERT_EQ(PlayRounds(table.ctx, {.maxRounds = 1}), LoopStatus::LimitReached);
  const std::string text = ExactSavedGameText(table.game, table.gen);
  EXPECT_TRUE(testing::LineAt(text, 951).starts_with("KordanthExactGame 2 "));
  EXPECT_EQ(testing::LineAt(text, 957), "expert -1 0 0 0 -1 0 0");
  testing::MemorySettingsStore store;
  SaveSettings(table.game, store);
  EXPECT_EQ(store.values["ExpertSeats"], "0 4");

  // Once no seat is Expert the key is emptied, and a game without one is
  // written as before: a version 1 block without the line.
  table.game.Players[0].PType = table.game.Players[4].PType = kHard;
  SaveSettings(table.game, store);
  EXPECT_EQ(store.values["ExpertSeats"], "");
  const std::string hard = ExactSavedGameText(table.game, table.gen);
  EXPECT_TRUE(testing::LineAt(hard, 951).starts_with("KordanthExactGame 1 "));
  EXPECT_EQ(hard.find("\r\nexpert "), std::string::npos);
  EXPECT_EQ(testing::FirstLines(hard, kSavedGameLines), testing::FirstLines(text, kSavedGameLines));
}

} // namespace
} // namespace kordanth
