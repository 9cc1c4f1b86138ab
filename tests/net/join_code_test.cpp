// Join codes: their written form, how typed codes are read, and the pause
// after a failed join.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "net/join_code.h"
#include "net/join_throttle.h"

namespace {

// Four groups of four symbols of the code alphabet, joined by dashes.
bool IsWrittenCode(const std::string &code) {
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  if (code.size() != 19)
    return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const bool dash = i % 5 == 4;
    if (dash ? code[i] != '-' : kAlphabet.find(code[i]) == std::string_view::npos)
      return false;
  }
  return true;
}

using namespace kordanth;

TEST(JoinCode, FreshCodesAreSixteenSymbolsInGroupsAndDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const auto code = MakeJoinCode();
    ASSERT_TRUE(code);
    EXPECT_TRUE(IsWrittenCode(*code)) << *code;
    EXPECT_EQ(NormalJoinCode(*code), code);
    seen.insert(*code);
  }
  // 80 random bits: two equal codes in 200 would mean the source is not random.
  EXPECT_EQ(seen.size(), 200U);
  // Every symbol of the alphabet turns up, so all 5 bits of each vary.
  std::set<char> symbols;
  for (const std::string &code : seen)
    symbols.insert(code.begin(), code.end());
  EXPECT_EQ(symbols.size(), 33U); // 32 symbols and the dash
}

TEST(JoinCode, TypedCodesAreReadLeniently) {
  struct Case {
    const char *typed;
    const char *normal; // nullptr: refused
  };
  const Case cases[] = {
      {"7KQ2-MX4D-0PRT-V9HC", "7KQ2-MX4D-0PRT-V9HC"},
      {"7kq2mx4d0prtv9hc", "7KQ2-MX4D-0PRT-V9HC"},
      {" 7KQ2 MX4D 0PRT V9HC ", "7KQ2-MX4D-0PRT-V9HC"},
      {"7KQ2-MX4D-oPRT-V9HC", "7KQ2-MX4D-0PRT-V9HC"},
      {"IKQ2-MX4D-0PRT-V9HL", "1KQ2-MX4D-0PRT-V9H1"},
      {"7KQ2-MX4D-0PRT-V9H", nullptr},
      {"7KQ2-MX4D-0PRT-V9HCX", nullptr},
      {"7KQ2-MX4D-0PRT-V9HU", nullptr},
      {"7KQ2_MX4D-0PRT-V9HC", nullptr},
      {"", nullptr},
  };
  for (const Case &c : cases) {
    const auto normal = NormalJoinCode(c.typed);
    if (c.normal) {
      EXPECT_EQ(normal, std::string(c.normal)) << c.typed;
    } else {
      EXPECT_FALSE(normal) << c.typed;
    }
  }
  EXPECT_TRUE(JoinCodeMatches("7kq2 mx4d oprt v9hc", "7KQ2-MX4D-0PRT-V9HC"));
  EXPECT_FALSE(JoinCodeMatches("7KQ2-MX4D-0PRT-V9HD", "7KQ2-MX4D-0PRT-V9HC"));
  EXPECT_FALSE(JoinCodeMatches("7KQ2-MX4D-0PRT", "7KQ2-MX4D-0PRT-V9HC"));
}

TEST(JoinThrottle, AFailedTryDelaysTheNextLooksAtThatAddressOnePauseEach) {
  using namespace std::chrono_literals;
  JoinThrottle throttle(1s);
  const auto start = JoinThrottle::Clock::now();
  const std::string home = "127.0.0.1";
  EXPECT_EQ(throttle.CheckTime(home, start), start);
  EXPECT_EQ(throttle.CheckTime(home, start + 10ms), start + 10ms);
  throttle.Failed(home, start + 10ms);
  // Joins held back line up one pause apart; another address goes on at once.
  EXPECT_EQ(throttle.CheckTime(home, start + 20ms), start + 1010ms);
  EXPECT_EQ(throttle.CheckTime(home, start + 30ms), start + 2010ms);
  EXPECT_EQ(throttle.CheckTime("::1", start + 30ms), start + 30ms);
  // The held ones fail in turn: each failure is one pause after its own look.
  throttle.Failed(home, start + 1010ms);
  throttle.Failed(home, start + 2010ms);
  EXPECT_EQ(throttle.CheckTime(home, start + 2500ms), start + 3010ms);
  // Once the pauses are over, a join is looked at when it comes.
  EXPECT_EQ(throttle.CheckTime(home, start + 5s), start + 5s);
}

} // namespace
