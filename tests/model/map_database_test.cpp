#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "model/map_database.h"

namespace kordanth {
namespace {

namespace fs = std::filesystem;

const std::string kShippedDatabase = std::string(KORDANTH_SOURCE_DATA_DIR) + "/database.txt";

// A small valid map written line by line: the countries form a ring, each on
// continent (number mod 6).
std::vector<std::string> RingMapLines() {
  std::vector<std::string> lines;
  for (int k = 0; k < kContinents; ++k) {
    lines.push_back(std::to_string(k) + ",\"Land " + std::to_string(k) + "\"," +
                    std::to_string(k + 1));
  }
  for (int c = 0; c < kCountries; ++c) {
    lines.push_back(std::to_string(c % kContinents) + "," + std::to_string(c) + ",\"Place " +
                    std::to_string(c) + "\"," + std::to_string((c + 1) % kCountries) + "," +
                    std::to_string((c + kCountries - 1) % kCountries) + ",-1,-1,-1,-1");
  }
  return lines;
}

std::string Joined(const std::vector<std::string> &lines, const std::string &end = "\n") {
  std::string text;
  for (const std::string &line : lines)
    text += line + end;
  return text;
}

class MapFileTest : public ::testing::Test {
protected:
  std::string Write(const std::string &text) {
    std::ofstream(path_, std::ios::binary) << text;
    return path_;
  }
  void TearDown() override { fs::remove(path_); }

  std::string path_ =
      (fs::temp_directory_path() /
       ("kordanth_map_" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt"))
          .string();
};

// ---- the shipped map ----

class ShippedMap : public ::testing::Test {
protected:
  void SetUp() override {
    Generator gen(1);
    const auto error = LoadMapDatabase(kShippedDatabase, game, gen);
    ASSERT_FALSE(error) << *error;
  }
  std::vector<int> Neighbours(int c) const {
    std::vector<int> list;
    for (int b : game.Countries[static_cast<std::size_t>(c)].Borders) {
      if (b >= 0)
        list.push_back(b);
    }
    return list;
  }
  Game game;
};

TEST_F(ShippedMap, BordersAreSymmetricDistinctAndNeverTheCountryItself) {
  for (int c = 0; c < kCountries; ++c) {
    const std::vector<int> list = Neighbours(c);
    EXPECT_FALSE(list.empty()) << c;
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << c;
    for (int b : list) {
      EXPECT_NE(b, c);
      EXPECT_TRUE(IsNeighbour(game, b, c)) << c << " lists " << b << " but not back";
    }
    // Neighbours fill the first slots: no real border after an empty one.
    const auto &slots = game.Countries[static_cast<std::size_t>(c)].Borders;
    EXPECT_TRUE(std::is_partitioned(slots.begin(), slots.end(), [](int b) { return b >= 0; })) << c;
  }
}

TEST_F(ShippedMap, EveryCountryIsReachableFromCountryZero) {
  std::set<int> reached{0};
  std::vector<int> open{0};
  while (!open.empty()) {
    const int c = open.back();
    open.pop_back();
    for (int b : Neighbours(c)) {
      if (reached.insert(b).second)
        open.push_back(b);
    }
  }
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(kCountries));
}

TEST_F(ShippedMap, EachBlockOfNumbersIsOneContinentWithAFittingBonus) {
  struct Block {
    std::vector<int> countries;
    const char *name;
  };
  const std::vector<Block> blocks = {
      {{0, 1, 2, 41}, "South America"},
      {{3, 4, 5, 6, 7, 8, 9, 10, 11}, "North America"},
      {{12, 13, 14, 15, 16, 17, 18}, "Europe"},
      {{19, 20, 21, 22, 23, 24}, "Africa"},
      {{25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, "Asia"},
      {{37, 38, 39, 40}, "Oceania"},
  };
  std::set<int> continentsUsed;
  for (const Block &block : blocks) {
    const int continent = game.Countries[static_cast<std::size_t>(block.countries[0])].Continent;
    continentsUsed.insert(continent);
    EXPECT_EQ(game.Continents[static_cast<std::size_t>(continent)].Name, block.name);
    const int bonus = game.Continents[static_cast<std::size_t>(continent)].Bonus;
    EXPECT_GE(bonus, 2);
    EXPECT_LE(bonus, 7);
    for (int c : block.countries) {
      EXPECT_EQ(game.Countries[static_cast<std::size_t>(c)].Continent, continent) << c;
      EXPECT_FALSE(game.Countries[static_cast<std::size_t>(c)].Name.empty()) << c;
    }
  }
  EXPECT_EQ(continentsUsed.size(), static_cast<std::size_t>(kContinents));
}

TEST_F(ShippedMap, ToolTipGivesNumberFromOneNameAndContinent) {
  EXPECT_EQ(ToolTipText(game, 4), "5 California/North America");
  EXPECT_EQ(ToolTipText(game, 41), "42 Colombia/South America");
}

// ---- reading ----

TEST_F(MapFileTest, SyntaxAllowsQuotedCommasBlanksCarriageReturnsAndTrailingContent) {
  std::vector<std::string> lines = RingMapLines();
  lines[6 + 3] = "  3 ,3,  \"Far, Far Away\" , 4,2 ,-1,-1,-1,-1  ";
  lines[0] = "0,Plain Name Without Quotes,1";
  lines.push_back("this,is,not,read");
  Game game;
  Generator gen(3);
  const auto error = LoadMapDatabase(Write(Joined(lines, "\r\n")), game, gen);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(game.Countries[3].Name, "Far, Far Away");
  EXPECT_EQ(game.Countries[3].Borders[0], 4);
  EXPECT_EQ(game.Continents[0].Name, "Plain Name Without Quotes");
  EXPECT_EQ(ToolTipText(game, 3), "4 Far, Far Away/Land 3");
  EXPECT_EQ(game.Countries[41].Name, "Place 41");
}

TEST_F(MapFileTest, RecordsChooseTheirEntryButPlaceholdersGoByPosition) {
  std::vector<std::string> lines = RingMapLines();
  std::reverse(lines.begin(), lines.begin() + kContinents);
  std::reverse(lines.begin() + kContinents, lines.end());
  Game game;
  game.Countries[42].Owner = 5;
  game.Countries[43].Owner = 6;
  Generator gen(2024);
  const auto error = LoadMapDatabase(Write(Joined(lines)), game, gen);
  ASSERT_FALSE(error) << *error;

  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    EXPECT_EQ(country.Name, "Place " + std::to_string(c));
    EXPECT_EQ(country.Continent, c % kContinents);
    EXPECT_EQ(country.Borders[0], (c + 1) % kCountries);
  }
  EXPECT_EQ(game.Continents[2].Name, "Land 2");
  EXPECT_EQ(game.Continents[2].Bonus, 3);

  Generator expected(2024);
  for (std::size_t position = 0; position < kCountries; ++position) {
    EXPECT_EQ(game.Countries[position].Owner, RandomBelow(expected, 7)) << position;
    EXPECT_EQ(game.Countries[position].Armies, RandomBelow(expected, 30)) << position;
  }
  EXPECT_EQ(gen(), expected()) << "the loader draws exactly 84 numbers";
  EXPECT_EQ(game.Countries[42].Owner, kNobody);
  EXPECT_EQ(game.Countries[43].Owner, kNobody);
}

TEST_F(MapFileTest, OneWayBordersAndAnyNegativeEmptySlotAreKept) {
  std::vector<std::string> lines = RingMapLines();
  lines[6 + 0] = "0,0,\"Place 0\",1,41,20,-7,-32768,-1";
  Game game;
  Generator gen(1);
  const auto error = LoadMapDatabase(Write(Joined(lines)), game, gen);
  ASSERT_FALSE(error) << *error;
  EXPECT_TRUE(IsNeighbour(game, 0, 20));
  EXPECT_FALSE(IsNeighbour(game, 20, 0));
  EXPECT_EQ(game.Countries[0].Borders[3], -7);
}

// ---- faults ----

struct BadFile {
  const char *title;
  std::function<void(std::vector<std::string> &)> spoil;
  std::vector<std::string> expected; // parts of the message besides the file name
};

std::vector<BadFile> BadFiles() {
  auto set = [](std::size_t line, std::string text) {
    return [line, text](std::vector<std::string> &lines) { lines[line] = text; };
  };
  return {
      {"empty file",
       [](auto &lines) { lines.clear(); },
       {"ends before continent record 1, field 1 (continent number)"}},
      {"last two countries missing",
       [](auto &lines) { lines.resize(lines.size() - 2); },
       {"ends before country record 41, field 1 (continent)"}},
      {"file ends inside a record",
       set(47, "5,41,\"Place 41\",0"),
       {"ends before country record 42, field 5 (neighbour)"}},
      {"neighbour not a number",
       set(12, "0,6,\"Place 6\",7,5,abc,-1,-1,-1"),
       {"line 13: country record 7, field 6 (neighbour)", "\"abc\" is not a number"}},
      {"empty number field",
       set(12, "0,6,\"Place 6\",7,,-1,-1,-1,-1"),
       {"country record 7, field 5 (neighbour)", "\"\" is not a number"}},
      {"decimal fraction",
       set(1, "1,\"Land 1\",2.5"),
       {"continent record 2, field 3 (bonus)", "\"2.5\" is not a number"}},
      {"bonus beyond 16 bits",
       set(1, "1,\"Land 1\",40000"),
       {"line 2: continent record 2, field 3 (bonus)", "\"40000\" does not fit a 16-bit integer"}},
      {"neighbour below 16 bits",
       set(12, "0,6,\"Place 6\",7,5,-32769,-1,-1,-1"),
       {"country record 7, field 6 (neighbour)", "does not fit a 16-bit integer"}},
      {"continent number out of range",
       set(2, "6,\"Land 2\",3"),
       {"continent record 3, field 1 (continent number)", "6 is outside 0..5"}},
      {"country on a continent out of range",
       set(10, "-1,4,\"Place 4\",5,3,-1,-1,-1,-1"),
       {"country record 5, field 1 (continent)", "-1 is outside 0..5"}},
      {"country number out of range",
       set(14, "2,42,\"Place 8\",9,7,-1,-1,-1,-1"),
       {"country record 9, field 2 (country number)", "42 is outside 0..41"}},
      {"neighbour off the map",
       set(12, "0,6,\"Place 6\",7,5,42,-1,-1,-1"),
       {"country record 7, field 6 (neighbour)", "42 is outside"}},
      {"continent given twice",
       set(3, "1,\"Land 3\",4"),
       {"continent record 4, field 1 (continent number)",
        "continent 1 is given twice (also in continent record 2)"}},
      {"country given twice",
       set(20, "2,3,\"Place 14\",15,13,-1,-1,-1,-1"),
       {"line 21: country record 15, field 2 (country number)",
        "country 3 is given twice (also in country record 4)"}},
  };
}

TEST_F(MapFileTest, EachFaultNamesFileRecordAndFieldAndLeavesTheGameUntouched) {
  for (const BadFile &bad : BadFiles()) {
    SCOPED_TRACE(bad.title);
    std::vector<std::string> lines = RingMapLines();
    bad.spoil(lines);
    Game game;
    game.Countries[0].Name = "untouched";
    game.Countries[0].Owner = 3;
    game.Countries[42].Owner = 4;
    Generator gen(9);
    const auto error = LoadMapDatabase(Write(Joined(lines)), game, gen);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rfind(path_, 0), 0u) << *error;
    for (const std::string &part : bad.expected) {
      EXPECT_NE(error->find(part), std::string::npos) << *error << "\nlacks: " << part;
    }
    EXPECT_EQ(game.Countries[0].Name, "untouched");
    EXPECT_EQ(game.Countries[0].Owner, 3);
    EXPECT_EQ(game.Countries[42].Owner, 4);
    EXPECT_EQ(game.Continents[0].Name, "");
    EXPECT_EQ(gen, Generator(9)) << "nothing drawn";
  }
}

TEST(MapDatabase, MissingFileOrFolderIsRefusedByName) {
  const std::string missing = (fs::temp_directory_path() / "kordanth_no_such_map.txt").string();
  for (const std::string &path : {missing, fs::temp_directory_path().string()}) {
    Game game;
    Generator gen(1);
    const auto error = LoadMapDatabase(path, game, gen);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, path + ": the map database cannot be opened");
  }
}

} // namespace
} // namespace kordanth
