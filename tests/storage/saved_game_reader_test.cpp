#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "storage/saved_game.h"
#include "support/damaged_saves.h"
#include "support/sample_games.h"
#include "support/temp_dir.h"

namespace kordanth {
namespace {

using testing::BusyGame;
using testing::FreshGame;

SavedGameContent Parsed(std::string_view text, const Game &base) {
  SavedGameReading reading = ParseSavedGame(text, base);
  if (auto *error = std::get_if<std::string>(&reading)) {
    ADD_FAILURE() << *error;
    return {base, false, std::nullopt};
  }
  return std::get<SavedGameContent>(std::move(reading));
}

TEST(SavedGameReader, GivesBackEveryValueItWasWrittenWith) {
  const Game saved = BusyGame();
  const std::string text = SavedGameText(saved);
  Game base = FreshGame();
  base.QuickEnding = false;
  base.TurnOrder = {2, 3, 4, 5, 6, 0, 1};
  base.Players[3].TradeLate = true;
  SavedGameContent content = Parsed(text, base);

  // The scenario flag goes to the content, never into ScenarioMode.
  EXPECT_TRUE(content.scenarioFile);
  EXPECT_FALSE(content.game.ScenarioMode);
  content.game.ScenarioMode = true;
  EXPECT_EQ(SavedGameText(content.game), text);
  // Spot checks that do not lean on the writer.
  EXPECT_EQ(content.game.Countries[41].Armies, 31980);
  EXPECT_EQ(content.game.Players[3].PType, PlayerType::Dummy);
  EXPECT_EQ(content.game.Players[4].AttackStyle, AttackStyle::Medium);
  EXPECT_EQ(content.game.Hands[2][1], 2);
  EXPECT_EQ(content.game.CardStates[40], CardState::Traded);
  EXPECT_EQ(content.game.CountryHistory[99][6], -105);
  // What the file does not hold stays as it was in the game read over.
  EXPECT_FALSE(content.game.QuickEnding);
  EXPECT_EQ(content.game.TurnOrder[1], 3);
  EXPECT_TRUE(content.game.Players[3].TradeLate);
  EXPECT_EQ(content.game.Players[0].Symbol, base.Players[0].Symbol);
}

TEST(SavedGameReader, AScenarioFlagOf0IsASavedGame) {
  EXPECT_FALSE(Parsed(SavedGameText(FreshGame()), FreshGame()).scenarioFile);
}

TEST(SavedGameReader, AnyTruthValueOtherThan0ReadsAsTrue) {
  std::string text = SavedGameText(FreshGame());
  text = testing::WithLine(text, 44, " 5 ");                 // continent 0 of seat 0
  text = testing::WithLine(text, 52, " 0  1  1 ");           // seat 0: styles, Conquered 1
  text = testing::WithLine(text, 114, " 1  0  7  0  3  3 "); // log 0, fortify 7, phase 3
  const Game game = Parsed(text, Game{}).game;
  EXPECT_TRUE(game.Players[0].OwnsContinent[0]);
  EXPECT_TRUE(game.Players[0].Conquered);
  EXPECT_FALSE(game.DisplayLog);
  EXPECT_TRUE(game.FortifyAtStart);
  EXPECT_FALSE(game.RandomSetup);
  EXPECT_EQ(game.Phase, GamePhase::Claim);
  EXPECT_EQ(testing::LineAt(SavedGameText(game), 114), " 1  0 -1  0 -1  3 ");
}

// The values of text laid out anew: each value passed through value, each
// line ended by lineEnd.
std::string Relaid(const std::string &text,
                   const std::function<std::string(const std::string &)> &value,
                   const std::string &lineEnd) {
  std::string out;
  for (int line = 1; line <= kSavedGameLines; ++line) {
    std::istringstream values(testing::LineAt(text, line));
    for (std::string v; values >> v;)
      out += value(v);
    out += lineEnd;
  }
  return out;
}

// Any layout of the same values reads the same: commas, other line breaks,
// tabs and the wider print-zone spacing.
TEST(SavedGameReader, ReadsTheSameValuesInOtherLayouts) {
  const std::string text = SavedGameText(BusyGame());
  const std::string expected = SavedGameText(Parsed(text, FreshGame()).game);
  auto commaAfter = [](const std::string &v) { return v + ","; };
  auto printZone = [](const std::string &v) {
    std::string field = (v[0] == '-' ? "" : " ") + v;
    return field + std::string(14 - field.size(), ' ');
  };
  const std::vector<std::pair<std::string, std::string>> layouts = {
      {"commas", Relaid(text, commaAfter, "\r\n")},
      {"blank and comma", Relaid(
                              text, [](const std::string &v) { return v + " , "; }, "\r\n")},
      {"one value per line", Relaid(
                                 text, [](const std::string &v) { return v + "\r\n"; }, "")},
      {"LF only", Relaid(text, printZone, "\n")},
      {"CR only", Relaid(text, commaAfter, "\r")},
      {"tabs", Relaid(
                   text, [](const std::string &v) { return "\t" + v + "\t"; }, "\r\n")},
      {"print zones", Relaid(text, printZone, "\r\n")},
      {"no last line end", text.substr(0, text.size() - 2)},
  };
  for (const auto &[name, layout] : layouts) {
    ASSERT_NE(layout, text) << name;
    EXPECT_EQ(SavedGameText(Parsed(layout, FreshGame()).game), expected) << name;
  }
}

class DamagedFile : public ::testing::TestWithParam<testing::DamagedSave> {};

TEST_P(DamagedFile, IsRefusedSayingWhatIsWrongAndWhere) {
  testing::TempDir dir;
  const std::string path =
      testing::WriteDamagedSave(dir, GetParam().name, SavedGameText(BusyGame()));
  SavedGameReading reading = ReadSavedGameFile(path, FreshGame());
  ASSERT_TRUE(std::holds_alternative<std::string>(reading));
  const std::string &error = std::get<std::string>(reading);
  EXPECT_EQ(error.rfind("Cannot load \"" + path + "\": ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(SavedGameReader, DamagedFile, ::testing::ValuesIn(testing::DamagedSaves()),
                         [](const auto &info) { return info.param.name; });

TEST(SavedGameReader, RefusesValuesThatAreNoSixteenBitNumbers) {
  const std::string good = SavedGameText(BusyGame());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" 0 , , 1 ", "line 3: an empty value stands for the armies of country 3"},
      {" 0 -", "line 3: \"-\", the armies of country 3, is not a whole number"},
      {" 0 1.5 ", "line 3: \"1.5\", the armies of country 3, is not a whole number"},
      {" -32769 1 ", "line 3: \"-32769\", the owner of country 3, does not fit"},
      {" 0 99999999999999999999999 ", "\"99999999999999999999...\", the armies of country 3"},
      {std::string(" 0 \x01\xff ", 6), "line 3: \"??\", the armies of country 3"},
  };
  for (const auto &[line, expected] : cases) {
    SavedGameReading reading = ParseSavedGame(testing::WithLine(good, 3, line), FreshGame());
    ASSERT_TRUE(std::holds_alternative<std::string>(reading)) << line;
    EXPECT_NE(std::get<std::string>(reading).find(expected), std::string::npos)
        << std::get<std::string>(reading);
  }
}

TEST(SavedGameReader, RefusesAMissingFile) {
  testing::TempDir dir;
  SavedGameReading reading = ReadSavedGameFile(dir.File("missing.sav"), FreshGame());
  ASSERT_TRUE(std::holds_alternative<std::string>(reading));
  EXPECT_NE(std::get<std::string>(reading).find("missing.sav"), std::string::npos);
}

} // namespace
} // namespace kordanth
