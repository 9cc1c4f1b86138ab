/*
 * Tests LoadSettings and SaveSettings against an in-memory store. They cover the defaults on a
 * first run, the eleven values SaveSettings writes and their text form, how flag and seat-type
 * text is read through LeadingNumber, the exact key names, the added preferences that are written
 * only once changed, and the ExpertSeats list. Each case builds its own MemorySettingsStore and
 * Game, so no state carries from one case to the next.
 */
#include <gtest/gtest.h>

#include "storage/settings.h"
#include "support/memory_settings_store.h"

namespace kordanth {
namespace {

using MemoryStore = testing::MemorySettingsStore;

// Gathers each seat's PType in seat order, so that a whole table of seats can be checked with one
// EXPECT_EQ.
std::array<PlayerType, kSeats> SeatTypes(const Game &game) {
  std::array<PlayerType, kSeats> types{};
  for (int s = 0; s < kSeats; ++s)
    types[static_cast<std::size_t>(s)] = game.Players[s].PType;
  return types;
}

// The seat types that LoadSettings gives when the store holds no "PType" key; the ExpertSeats test
// below also starts from these.
constexpr std::array<PlayerType, kSeats> kDefaults{
    PlayerType::Human, PlayerType::Hard, PlayerType::Hard, PlayerType::Medium,
    PlayerType::None,  PlayerType::None, PlayerType::None};

TEST(Settings, FirstRunGivesTheDefaults) {
  MemoryStore store;
  Game game;
  // Each field is first set opposite to its default, so the checks show that LoadSettings
  // overwrote it rather than the Game keeping its own starting value.
  game.DisplayLog = false;
  game.FortifyAtStart = true;
  game.RandomSetup = false;
  game.QuickEnding = false;
  // No default uses Dummy, so every seat that ends up at its default proves it was set by
  // LoadSettings.
  for (int s = 0; s < kSeats; ++s)
    game.Players[s].PType = PlayerType::Dummy;
  LoadSettings(game, store);
  EXPECT_TRUE(game.DisplayLog);
  EXPECT_FALSE(game.FortifyAtStart);
  EXPECT_TRUE(game.RandomSetup);
  EXPECT_TRUE(game.QuickEnding);
  EXPECT_EQ(SeatTypes(game), kDefaults);
}

TEST(Settings, SaveWritesElevenSignedNumberTextsThatLoadBack) {
  Game game;
  game.DisplayLog = true;
  game.FortifyAtStart = false;
  game.RandomSetup = false;
  game.QuickEnding = true;
  const std::array<PlayerType, kSeats> types{
      PlayerType::Dummy,  PlayerType::None, PlayerType::Human, PlayerType::Hard,
      PlayerType::Medium, PlayerType::None, PlayerType::Human};
  for (int s = 0; s < kSeats; ++s)
    game.Players[s].PType = types[static_cast<std::size_t>(s)];
  MemoryStore store;
  SaveSettings(game, store);
  // Flags are written as "-1" for on and " 0" for off, and seat types as their number after a
  // space, e.g. Dummy " 4", Hard " 2", None " 0". The map must hold exactly these eleven keys, so
  // nothing else is written while the added preferences keep their defaults.
  const std::map<std::string, std::string> expected{
      {"DisplayLog", "-1"}, {"FortifyAtStart", " 0"}, {"RandomSetup", " 0"}, {"QuickEnding", "-1"},
      {"PType 0", " 4"},    {"PType 1", " 0"},        {"PType 2", " 1"},     {"PType 3", " 2"},
      {"PType 4", " 3"},    {"PType 5", " 0"},        {"PType 6", " 1"}};
  EXPECT_EQ(store.values, expected);

  Game loaded;
  LoadSettings(loaded, store);
  EXPECT_EQ(SeatTypes(loaded), types);
  EXPECT_FALSE(loaded.RandomSetup);
  EXPECT_TRUE(loaded.QuickEnding);
}

// A flag is read as its leading number, and any nonzero number is on: "0.5" and "  -2abc" are on.
// Text with no leading number, such as "", "on", "-", "." or "x1", reads as zero and is off, as is
// "0.0".
TEST(Settings, AFlagIsOnWhenItsLeadingNumberIsNotZero) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"1", true},  {" 7", true},  {"-1", true},   {"0.5", true}, {"  -2abc", true},
      {"0", false}, {" 0", false}, {"", false},    {"on", false}, {"-", false},
      {".", false}, {"x1", false}, {"0.0", false},
  };
  for (const auto &[text, on] : cases) {
    MemoryStore store;
    store.values["FortifyAtStart"] = text;
    store.values["DisplayLog"] = text;
    Game game;
    LoadSettings(game, store);
    EXPECT_EQ(game.FortifyAtStart, on) << '"' << text << '"';
    EXPECT_EQ(game.DisplayLog, on) << '"' << text << '"';
  }
}

// Seat 3's number is rounded half to even: "2.5" gives 2 (Hard), "3.5" and "4.5" give 4 (Dummy),
// "0.5" gives 0 (None). A result outside None..Dummy, as from " 7", "-1", "5.5" (which rounds to
// 6) or an overflowing number, keeps the default Medium. Text with no number reads as 0 and gives
// None.
TEST(Settings, ASeatTypeIsItsNumberRoundedHalfToEvenWithinNoneToDummy) {
  // Seat 3's default is Medium (3).
  const std::vector<std::pair<std::string, PlayerType>> cases = {
      {" 2", PlayerType::Hard},    {"2.5", PlayerType::Hard},
      {"3.5", PlayerType::Dummy},  {"1.49", PlayerType::Human},
      {"0.5", PlayerType::None},   {"-0.4", PlayerType::None},
      {"4abc", PlayerType::Dummy}, {"letters", PlayerType::None},
      {"", PlayerType::None},      {" 7", PlayerType::Medium},
      {"-1", PlayerType::Medium},  {"4.5", PlayerType::Dummy},
      {"5.5", PlayerType::Medium}, {"99999999999999999999999", PlayerType::Medium},
  };
  for (const auto &[text, type] : cases) {
    MemoryStore store;
    store.values["PType 3"] = text;
    Game game;
    LoadSettings(game, store);
    EXPECT_EQ(game.Players[3].PType, type) << '"' << text << '"';
  }
}

// "PType0", which lacks the space, is ignored, so seat 0 keeps Human while "PType 6" is applied.
TEST(Settings, OnlyTheNameWithTheSpaceCounts) {
  MemoryStore store;
  store.values["PType0"] = " 4";
  store.values["PType 6"] = " 2";
  Game game;
  LoadSettings(game, store);
  EXPECT_EQ(game.Players[0].PType, PlayerType::Human); // its default
  EXPECT_EQ(game.Players[6].PType, PlayerType::Hard);
  EXPECT_EQ(SeatTypeName(6), "PType 6");
}

// Preferences the eleven values lack: each reads as its default until a
// store holds it, and is written once it differs from the default, so that
// it can be set back again.
TEST(Settings, AddedPreferencesAreStoredOnceChanged) {
  // Each row names a flag through a pointer to member and gives: the text stored before loading
  // (nullopt for no key), the value loading must give, the value set before saving, and the text
  // the store must then hold.
  const struct {
    const char *name;
    bool Game::*flag;
    std::optional<std::string> storedBefore;
    bool loaded;
    bool setTo;
    std::optional<std::string> storedAfter;
  } cases[] = {
      {"ColourCountries", &Game::ColourCountries, std::nullopt, true, true, std::nullopt},
      {"ColourCountries", &Game::ColourCountries, std::nullopt, true, false, " 0"},
      {"ColourCountries", &Game::ColourCountries, "-1", true, false, " 0"},
      {"ColourCountries", &Game::ColourCountries, " 0", false, true, "-1"},
      {"ColourCountries", &Game::ColourCountries, "1", true, true, "-1"},
      {"ColourBlindPalette", &Game::ColourBlindPalette, std::nullopt, false, false, std::nullopt},
      {"ColourBlindPalette", &Game::ColourBlindPalette, std::nullopt, false, true, "-1"},
      {"ColourBlindPalette", &Game::ColourBlindPalette, "-1", true, false, " 0"},
  };
  for (const auto &c : cases) {
    const std::string where = std::string(c.name) + " " + c.storedBefore.value_or("(none)");
    MemoryStore store;
    if (c.storedBefore)
      store.values[c.name] = *c.storedBefore;
    Game game;
    LoadSettings(game, store);
    EXPECT_EQ(game.*c.flag, c.loaded) << where;
    game.*c.flag = c.setTo;
    SaveSettings(game, store);
    EXPECT_EQ(store.Read(c.name), c.storedAfter) << where;
    // The store has the eleven standard keys plus this preference's key only when it was written.
    EXPECT_EQ(store.values.size(), c.storedAfter ? 12u : 11u) << where;
  }
}

// "ExpertSeats" makes Expert only the seats it names whose own key makes
// them Hard; anything else in it is passed over. The defaults have seats 1
// and 2 Hard, seat 0 Human, seat 3 Medium.
TEST(Settings, ExpertSeatsNamesOnlyHardSeats) {
  // Each whitespace-separated whole number names a seat, and a repeated seat counts once. Seats
  // that are not Hard by default (0, 3, 4, 6), out-of-range numbers, and tokens with a sign, point
  // or comma are skipped. A bad token does not stop later ones, so "x 2 y" still gives seat 2.
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {
      {"1 2", {1, 2}}, {"  2   1 ", {1, 2}}, {"2 2", {2}}, {"", {}},       {"0 3 4 6", {}},
      {"7 -1 +1", {}}, {"1.0", {}},          {"1,2", {}},  {"x 2 y", {2}}, {"99999999999 1", {1}},
  };
  for (const auto &[text, experts] : cases) {
    MemoryStore store;
    store.values["ExpertSeats"] = text;
    Game game;
    LoadSettings(game, store);
    // Only ExpertSeats is stored, so every other seat keeps its default, and each listed Hard seat
    // becomes Expert.
    std::array<PlayerType, kSeats> expected = kDefaults;
    for (int seat : experts)
      expected[static_cast<std::size_t>(seat)] = PlayerType::Expert;
    EXPECT_EQ(SeatTypes(game), expected) << '"' << text << '"';
  }
}

// LeadingNumber reads leading spaces, an optional sign, digits and one point, and stops at any
// other character, with no exponent: "1e3" gives 1, "1.2.3" gives 1.2, and "- 1" or "" gives 0.
TEST(Settings, LeadingNumberReadsUpToTheFirstOtherCharacter) {
  EXPECT_EQ(LeadingNumber("   12.25kg"), 12.25);
  EXPECT_EQ(LeadingNumber("-3.5"), -3.5);
  EXPECT_EQ(LeadingNumber("+.5"), 0.5);
  EXPECT_EQ(LeadingNumber("1.2.3"), 1.2);
  EXPECT_EQ(LeadingNumber("1e3"), 1);
  EXPECT_EQ(LeadingNumber("- 1"), 0);
  EXPECT_EQ(LeadingNumber(""), 0);
}

} // namespace
} // namespace kordanth
