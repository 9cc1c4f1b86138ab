#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "model/board.h"
#include "storage/saved_game.h"
#include "support/file_size_limit.h"
#include "support/sample_games.h"
#include "support/table_game.h"
#include "support/temp_dir.h"

namespace kordanth {
namespace {

using testing::BusyGame;
using testing::FreshGame;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// The file's lines without their CR LF ends; fails when a line lacks one.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "line " << lines.size() + 1 << " has no CR LF";
    if (end == std::string::npos)
      break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(SavedGameWriter, FreshGameHas950LinesAndEmptyHandBlocks) {
  const std::string text = SavedGameText(FreshGame());
  EXPECT_EQ(text.find_first_not_of("- 0123456789\r\n"), std::string::npos);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 950u);
  for (int s = 0; s < kSeats; ++s) {
    const int first = 116 + 13 * s; // 1-based line number of the hand size
    EXPECT_EQ(lines[first - 1], " 0 ") << "hand size of seat " << s;
    for (int k = 1; k <= kHandSlots; ++k)
      EXPECT_EQ(lines[first - 1 + k], "-1 ");
  }
  EXPECT_EQ(lines[206], " 0 "); // card 0 in the pile
  EXPECT_EQ(lines[249], " 0 "); // card 43
}

TEST(SavedGameWriter, ValuesStandOnTheirLinesInTheirOrder) {
  Game game = BusyGame();
  PutCountry(game, 0, 3, 12);
  const std::vector<std::string> lines = Lines(SavedGameText(game));
  ASSERT_EQ(lines.size(), 950u);
  // Values follow one another at once: sign position, digits, one space.
  EXPECT_EQ(lines[0], " 3  12 ");
  EXPECT_EQ(lines[41], " 0  31980 "); // country 41
  // Seat 3's block starts at line 73.
  EXPECT_EQ(lines[72], " 4 -1 ");               // Dummy, pool
  EXPECT_EQ(lines[73], "-1 ");                  // continent 0: (0+3)%3 == 0
  EXPECT_EQ(lines[74], " 0 ");                  // continent 1
  EXPECT_EQ(lines[79], " 17  38  17 ");         // Selected, Target, FreeMove
  EXPECT_EQ(lines[80], " 103  3  17 ");         // Armies, CountryCount, StartArmiesLeft
  EXPECT_EQ(lines[81], " 0  1 -1 ");            // styles, Conquered
  EXPECT_EQ(lines[112], " 5  123  4 ");         // CurrentPlayer, Round, TurnOrder(0)
  EXPECT_EQ(lines[113], " 10  0 -1  0 -1  6 "); // step, log, fortify, random, phase, active
  EXPECT_EQ(lines[114], " 37  9 -1 ");          // draws, trade-ins, scenario flag
  EXPECT_EQ(lines[115 + 13 * 2], " 2 ");        // seat 2 holds two cards
  EXPECT_EQ(lines[115 + 13 * 2 + 1], " 1 ");    // cards 1 and 2
  EXPECT_EQ(lines[115 + 13 * 2 + 3], "-1 ");
  EXPECT_EQ(lines[206 + 40], " 2 ");                  // card 40 traded
  EXPECT_EQ(lines[250 + 7 * 99 + 6], " 29706 -105 "); // history slot 99, seat 6
  EXPECT_EQ(lines[949], lines[250 + 7 * 99 + 6]);
}

TEST(SavedGameFile, WritesTheTextAndReplacesAnOlderFile) {
  TempDir dir;
  const std::string path = dir.File("game.sav");
  WriteWholeFile(path, "an older, longer file that must not leave a tail behind\n");
  const Generator gen(5);
  ASSERT_EQ(SaveGameFile(path, BusyGame(), gen), std::nullopt);
  EXPECT_EQ(ReadWholeFile(path), ExactSavedGameText(BusyGame(), gen));
  // Nothing but the target is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// What start-up leaves before any game (the first New Game dialog cancelled):
// the map's placeholder owners and armies, no cards held. It saves as the
// 950 lines alone and reads back value for value.
TEST(SavedGameFile, TheStateBeforeAnyGameSavesAndReadsBack) {
  const testing::TableGame table;
  TempDir dir;
  const std::string path = dir.File("before.sav");
  ASSERT_EQ(SaveGameFile(path, table.game, table.gen), std::nullopt);
  const std::string file = ReadWholeFile(path);
  EXPECT_EQ(file, SavedGameText(table.game));
  const SavedGameReading reading = ReadSavedGameFile(path, table.game);
  ASSERT_TRUE(std::holds_alternative<SavedGameContent>(reading)) << std::get<std::string>(reading);
  const SavedGameContent &content = std::get<SavedGameContent>(reading);
  EXPECT_EQ(SavedGameText(content.game), file);
  EXPECT_FALSE(content.scenarioFile);
  EXPECT_FALSE(content.generator.has_value());
}

// Every failure must leave the file that was there byte for byte and say so.
class FailedSave : public ::testing::Test {
protected:
  TempDir dir;
  std::string path = dir.File("kept.sav");
  std::string before = SavedGameText(FreshGame());
  Generator gen;

  void SetUp() override { WriteWholeFile(path, before); }

  void ExpectRefusedAndKept(const std::string &target, const Game &game) {
    std::optional<std::string> error = SaveGameFile(target, game, gen);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(target), std::string::npos) << *error;
    EXPECT_EQ(ReadWholeFile(path), before);
  }
};

TEST_F(FailedSave, ToAPathThatCannotBeAFile) {
  ExpectRefusedAndKept(dir.File("kept.sav/inside.sav"), BusyGame());
  ExpectRefusedAndKept(dir.File("no such folder/game.sav"), BusyGame());
  std::filesystem::create_directory(dir.File("folder.sav"));
  ExpectRefusedAndKept(dir.File("folder.sav"), BusyGame());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// The disk filling up halfway: the file-size limit makes the write fail after
// the first few hundred bytes.
TEST_F(FailedSave, WhenTheDiskFillsUpHalfway) {
  std::optional<std::string> error;
  {
    const testing::FileSizeLimit limit(500);
    error = SaveGameFile(path, BusyGame(), gen);
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A game the reader would refuse is not written either.
TEST_F(FailedSave, WhenTheFileCouldNotBeLoadedAgain) {
  Game game = BusyGame();
  PutCountry(game, 4, 9, game.Countries[4].Armies);
  std::optional<std::string> error = SaveGameFile(path, game, gen);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("line 5: \"9\", the owner of country 5, must be -1 to 6"),
            std::string::npos)
      << *error;
  EXPECT_EQ(ReadWholeFile(path), before);
}

} // namespace
} // namespace kordanth
