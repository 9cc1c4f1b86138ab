/*
 * Checks LoadMapDatabase against the shipped map file and against small files written by each
 * test. RingMapLines builds a valid map; each BadFiles row spoils one copy of it and lists the
 * message parts the loader must report. MapFileTest gives each test its own file path and deletes
 * the file afterwards. The shipped-map tests check properties any playable map needs. The reading
 * tests check the field syntax, record placement, the random draws for owners and armies, and the
 * size and file-type limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "model/board.h"
#include "model/map_database.h"
#include "support/temp_dir.h"
#include "support/watched_fifo.h"

namespace kordanth {
namespace {

namespace fs = std::filesystem;

const std::string kShippedDatabase = std::string(KORDANTH_SOURCE_DATA_DIR) + "/database.txt";

// A small valid map written line by line: the countries form a ring, each on
// continent (number mod 6).
std::vector<std::string> RingMapLines() {
  // Continent records come first, with bonus k + 1. Then one country record per country gives its
  // continent, its number, its quoted name and six neighbour slots: the next and previous
  // countries around the ring, then four -1 slots. With 42 countries, country 0 reads 0,0,"Place
  // 0",1,41,-1,-1,-1,-1 and sits at index kContinents + 0.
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
    // Binary mode keeps the given line ends, so "\r\n" reaches the loader unchanged.
    std::ofstream(path_, std::ios::binary) << text;
    return path_;
  }
  void TearDown() override { fs::remove(path_); }

  // The name of the running test makes the path unique to it, so one test's file is never read by
  // another.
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
    // An ASSERT in SetUp ends the test at once if the shipped file fails to load, and prints the
    // loader's message.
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
      // Borders must hold both ways, since IsNeighbour looks only at the first country's slots.
      EXPECT_TRUE(IsNeighbour(game, b, c)) << c << " lists " << b << " but not back";
    }
    // Neighbours fill the first slots: no real border after an empty one.
    const auto &slots = game.Countries[static_cast<std::size_t>(c)].Borders;
    // is_partitioned holds only if every non-negative slot comes before every negative one.
    EXPECT_TRUE(std::is_partitioned(slots.begin(), slots.end(), [](int b) { return b >= 0; })) << c;
  }
}

TEST_F(ShippedMap, EveryCountryIsReachableFromCountryZero) {
  std::set<int> reached{0};
  std::vector<int> open{0};
  // This is a depth-first walk with an explicit stack. The second member of insert's result is
  // true only the first time a country is seen, so no country is pushed twice.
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
    // A block's continent is read from its first country, and every member must share it. The set
    // then shows that the blocks use all kContinents continents, each once.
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
  // Numbers are shown from one, so country 4 is "5", followed by the name, a slash and the
  // continent name.
  EXPECT_EQ(ToolTipText(game, 4), "5 California/North America");
  EXPECT_EQ(ToolTipText(game, 41), "42 Colombia/South America");
}

// ---- reading ----

TEST_F(MapFileTest, SyntaxAllowsQuotedCommasBlanksAroundTextCarriageReturnsAndTrailingContent) {
  std::vector<std::string> lines = RingMapLines();
  // Index 6 + 3 is country 3's record, after the six continent lines. The blanks around the quoted
  // name are dropped, and the comma inside the quotes stays in the name.
  lines[6 + 3] = "3,3,  \"Far, Far Away\" ,4,2,-1,-1,-1,-1";
  lines[0] = "0,Plain Name Without Quotes,1";
  // A line after the last country record is never read, even though it would not parse.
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
  // Both blocks are reversed, so a record's position no longer matches the number it gives.
  std::reverse(lines.begin(), lines.begin() + kContinents);
  std::reverse(lines.begin() + kContinents, lines.end());
  Game game;
  // Seats are set on the two entries past the map; the loader must reset them to nobody.
  PutCountry(game, 42, 5, 0);
  PutCountry(game, 43, 6, 0);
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
  // For each position 0..41 in turn, the loader draws an owner below 7 and then armies below 30,
  // whatever the record order. A generator with the same seed therefore replays those draws.
  for (std::size_t position = 0; position < kCountries; ++position) {
    EXPECT_EQ(game.Countries[position].Owner, RandomBelow(expected, 7)) << position;
    EXPECT_EQ(game.Countries[position].Armies, RandomBelow(expected, 30)) << position;
  }
  // Equal next draws show that no extra draw was made beyond 42 positions times 2.
  EXPECT_EQ(gen(), expected()) << "the loader draws exactly 84 numbers";
  EXPECT_EQ(game.Countries[42].Owner, kNobody);
  EXPECT_EQ(game.Countries[43].Owner, kNobody);
}

TEST_F(MapFileTest, AnyNegativeNumberIsAnEmptySlot) {
  std::vector<std::string> lines = RingMapLines();
  // The negative slots are kept as written rather than turned into -1, and 41 is still found after
  // one of them.
  lines[6 + 0] = "0,0,\"Place 0\",1,-7,41,-32768,-0,-1";
  Game game;
  Generator gen(1);
  const auto error = LoadMapDatabase(Write(Joined(lines)), game, gen);
  ASSERT_FALSE(error) << *error;
  EXPECT_TRUE(IsNeighbour(game, 0, 41));
  EXPECT_EQ(game.Countries[0].Borders[1], -7);
  EXPECT_EQ(game.Countries[0].Borders[3], -32768);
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
  // In a country record, field 1 is the continent, 2 the number, 3 the name and 4 to 9 the
  // neighbours; in a continent record, field 1 is the number, 2 the name and 3 the bonus. A bonus
  // must be in 0..100, and every number must fit 16 bits and be bare digits with an optional
  // minus. A bad field is quoted and cut to 40 characters followed by "...". An unclosed quote
  // runs on into the next line, and the message shows that line break as '?'.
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
      {"negative bonus", set(1, "1,\"Land 1\",-5"), {"field 3 (bonus): -5 is outside 0..100"}},
      {"lowest bonus", set(1, "1,\"Land 1\",-32768"), {"-32768 is outside 0..100"}},
      {"bonus above 100", set(1, "1,\"Land 1\",101"), {"101 is outside 0..100"}},
      {"long bad field cut to 40 characters",
       set(12, "0,6,\"Place 6\",7,5," + std::string(10000, 'x') + ",-1,-1,-1"),
       {"field 6 (neighbour): \"" + std::string(40, 'x') + "...\" is not a number"}},
      {"unterminated quote in a number field",
       set(12, "0,6,\"Place 6\",7,\"5,-1,-1,-1,-1"),
       {"country record 7, field 5 (neighbour): \"\"5,-1,-1,-1,-1?1,7,\"Place 7\"\" is not a "
        "number"}},
      // A number is its digits alone.
      {"plus sign",
       set(12, "0,6,\"Place 6\",+7,5,-1,-1,-1,-1"),
       {"line 13: country record 7, field 4 (neighbour): \"+7\" is not a number"}},
      {"blanks around a number",
       set(12, "0,6,\"Place 6\", 7 ,5,-1,-1,-1,-1"),
       {"line 13: country record 7, field 4 (neighbour): \" 7 \" is not a number"}},
      {"number in quotes",
       set(12, "0,6,\"Place 6\",\"7\",5,-1,-1,-1,-1"),
       {"line 13: country record 7, field 4 (neighbour): \"\"7\"\" is not a number"}},
      {"blank starting a line",
       set(2, " 2,\"Land 2\",3"),
       {"line 3: continent record 3, field 1 (continent number): \" 2\" is not a number"}},
      {"plus sign on a bonus",
       set(1, "1,\"Land 1\",+2"),
       {"line 2: continent record 2, field 3 (bonus): \"+2\" is not a number"}},
      {"a border listed by one of its countries only",
       set(6 + 1, "1,1,\"Place 1\",2,-1,-1,-1,-1,-1"),
       {"line 7: country record 1, field 4 (neighbour): country 0 \"Place 0\" lists country 1 "
        "\"Place 1\" as a neighbour, but country 1 does not list country 0"}},
      {"a one-way border found where it is listed, whatever the record order",
       [](auto &lines) {
         lines[6 + 30] = "0,30,\"Place 30\",31,29,5,-1,-1,-1";
         std::swap(lines[6 + 2], lines[6 + 30]);
       },
       {"line 9: country record 3, field 6 (neighbour): country 30 \"Place 30\" lists "
        "country 5 \"Place 5\""}},
      {"a country nobody lists",
       [](auto &lines) {
         // Country 4 keeps only 3 and country 6 keeps only 7, both still listed back, and country
         // 5 lists nobody. So no border is one-way, yet no country reaches 5.
         lines[6 + 4] = "4,4,\"Place 4\",3,-1,-1,-1,-1,-1";
         lines[6 + 5] = "5,5,\"Place 5\",-1,-1,-1,-1,-1,-1";
         lines[6 + 6] = "0,6,\"Place 6\",7,-1,-1,-1,-1,-1";
       },
       {": country 5 \"Place 5\" can be reached from no other country"}},
      {"no borders at all",
       [](auto &lines) {
         for (int c = 0; c < kCountries; ++c) {
           // With every slot empty no border is one-way, and country 0 is the first one reported.
           lines[static_cast<std::size_t>(6 + c)] = std::to_string(c % kContinents) + "," +
                                                    std::to_string(c) + ",\"Place " +
                                                    std::to_string(c) + "\",-1,-1,-1,-1,-1,-1";
         }
       },
       {": country 0 \"Place 0\" can be reached from no other country"}},
      {"a group of countries cut off both ways",
       [](auto &lines) {
         // Each of these countries keeps only a neighbour that still lists it back. Countries 37
         // to 40 then form a chain with no link to the rest, and the lowest of them is named.
         lines[6 + 36] = "0,36,\"Place 36\",35,-1,-1,-1,-1,-1";
         lines[6 + 37] = "1,37,\"Place 37\",38,-1,-1,-1,-1,-1";
         lines[6 + 40] = "4,40,\"Place 40\",39,-1,-1,-1,-1,-1";
         lines[6 + 41] = "5,41,\"Place 41\",0,-1,-1,-1,-1,-1";
       },
       {": no chain of borders joins country 37 \"Place 37\" to country 0 \"Place 0\""}},
  };
}

TEST_F(MapFileTest, EachFaultNamesFileRecordAndFieldAndLeavesTheGameUntouched) {
  for (const BadFile &bad : BadFiles()) {
    SCOPED_TRACE(bad.title);
    std::vector<std::string> lines = RingMapLines();
    bad.spoil(lines);
    Game game;
    game.Countries[0].Name = "untouched";
    PutCountry(game, 0, 3, 0);
    PutCountry(game, 42, 4, 0);
    Generator gen(9);
    const auto error = LoadMapDatabase(Write(Joined(lines)), game, gen);
    ASSERT_TRUE(error);
    // An rfind at position 0 checks that the message starts with the file path.
    EXPECT_EQ(error->rfind(path_, 0), 0u) << *error;
    for (const std::string &part : bad.expected) {
      EXPECT_NE(error->find(part), std::string::npos) << *error << "\nlacks: " << part;
    }
    // The message is a single line under 300 characters, even for the 10000-character field.
    EXPECT_EQ(error->find_first_of("\r\n"), std::string::npos) << "one line: " << *error;
    EXPECT_LT(error->size(), 300u);
    // All checks finish before the game is written or a number is drawn, so the name, the owners
    // and the generator stay as they were set.
    EXPECT_EQ(game.Countries[0].Name, "untouched");
    EXPECT_EQ(game.Countries[0].Owner, 3);
    EXPECT_EQ(game.Countries[42].Owner, 4);
    EXPECT_EQ(game.Continents[0].Name, "");
    EXPECT_EQ(gen, Generator(9)) << "nothing drawn";
  }
}

// The limit holds before anything is read: even a huge sparse file is refused
// at once, and no memory is taken for it.
TEST_F(MapFileTest, AFileOverOneMebibyteIsRefusedUnread) {
  const std::string map = Joined(RingMapLines());
  // A file of exactly 1 MiB is accepted, because the padding blanks come after the last record and
  // are never read.
  const std::size_t limit = 1 << 20;
  Game game;
  Generator gen(1);
  EXPECT_FALSE(LoadMapDatabase(Write(map + std::string(limit - map.size(), ' ')), game, gen));
  // Both sizes, one byte over the limit and 2 GiB, are made by resize_file extending the file with
  // zero bytes, and both get the same message.
  for (std::uintmax_t size : {std::uintmax_t{limit + 1}, std::uintmax_t{1} << 31}) {
    Write(map);
    fs::resize_file(path_, size);
    Game untouched;
    const auto error = LoadMapDatabase(path_, untouched, gen);
    ASSERT_TRUE(error) << size;
    EXPECT_EQ(*error, path_ + ": the file is larger than 1 MiB, far too large for a map database");
    // The refused load leaves the game as it was.
    EXPECT_EQ(untouched.Countries[0].Name, "");
  }
}

// A named pipe would keep the program waiting for a writer: it is never opened.
TEST(MapDatabase, MissingFileFolderOrPipeIsRefusedByNameUnopened) {
  testing::TempDir dir;
  const testing::WatchedFifo pipe(dir.File("pipe.txt"));
  ASSERT_TRUE(pipe.Made());
  // A missing file, the folder itself and the pipe all get the same message, with no separate
  // reason for each.
  for (const std::string &path :
       {dir.File("none.txt"), dir.path().string(), dir.File("pipe.txt")}) {
    Game game;
    Generator gen(1);
    const auto error = LoadMapDatabase(path, game, gen);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, path + ": the map database cannot be opened");
  }
  // The loader must refuse the pipe without ever opening it.
  EXPECT_FALSE(pipe.WasOpened());
}

} // namespace
} // namespace kordanth
