#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "model/seed.h"
#include "model/whole_number.h"

namespace kordanth {
namespace {

TEST(WholeNumber, FileValuesAreSignedDecimalTextWithinSixteenBits) {
  EXPECT_EQ(ParseInteger16("42"), 42);
  EXPECT_EQ(ParseInteger16("+7"), 7);
  EXPECT_EQ(ParseInteger16("-32768"), -32768);
  EXPECT_EQ(ParseInteger16("32767"), 32767);
  for (const char *text : {"32768", "-32769", "", "-", "+-1", "1e3", "0x10", " 1", "1.0"}) {
    EXPECT_FALSE(ParseInteger16(text)) << text;
  }
  EXPECT_TRUE(IsDecimalText("99999"));
  EXPECT_FALSE(IsDecimalText("9a"));
}

// The values of the saved game take a plus sign and stop at 16 bits; the map
// database (at 16 bits), the command lines, the seed and the exact-game block
// take no plus and the range of their own type.
TEST(WholeNumber, FileValuesAndOtherNumbersDifferOnlyInSignAndRange) {
  struct Case {
    const char *text;
    std::optional<int> fileValue;      // ParseInteger16
    std::optional<int> whole;          // ParseWholeNumber<int>
    std::optional<std::uint32_t> seed; // ParseSeed, ParseWholeNumber<std::uint32_t>
  };
  const std::vector<Case> cases = {
      {"+7", 7, std::nullopt, std::nullopt},
      {"-1", -1, -1, std::nullopt},
      {"-0", 0, 0, std::nullopt},
      {"007", 7, 7, 7u},
      {"32768", std::nullopt, 32768, 32768u},
      {"-32769", std::nullopt, -32769, std::nullopt},
      {"2147483648", std::nullopt, std::nullopt, 2147483648u},
      {"4294967295", std::nullopt, std::nullopt, 4294967295u},
      {"4294967296", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt, std::nullopt},
      {" 1", std::nullopt, std::nullopt, std::nullopt},
      {"1 ", std::nullopt, std::nullopt, std::nullopt},
      {"1,", std::nullopt, std::nullopt, std::nullopt},
      {"\"1\"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ParseInteger16(c.text), c.fileValue) << c.text;
    EXPECT_EQ(ParseWholeNumber<int>(c.text), c.whole) << c.text;
    EXPECT_EQ(ParseWholeNumber<std::uint32_t>(c.text), c.seed) << c.text;
    EXPECT_EQ(ParseSeed(c.text), c.seed) << c.text;
  }
}

} // namespace
} // namespace kordanth
