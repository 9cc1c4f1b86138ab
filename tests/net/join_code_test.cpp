// Join codes: their written form, how typed secrets and whole codes are
// read, the fingerprint half, and the pause after a failed join.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <variant>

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

TEST(JoinCode, FreshSecretsAreSixteenSymbolsInGroupsAndDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const auto code = MakeJoinSecret();
    ASSERT_TRUE(code);
    EXPECT_TRUE(IsWrittenCode(*code)) << *code;
    EXPECT_EQ(NormalJoinSecret(*code), code);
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

TEST(JoinCode, TypedSecretsAreReadLeniently) {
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
    const auto normal = NormalJoinSecret(c.typed);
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

// The fingerprint half is the first 80 bits of the SHA-256, five bits a
// symbol from the most significant: bytes chosen so that the symbols run
// through the alphabet in order.
TEST(JoinCode, TheFingerprintHalfWritesTheFirstEightyBitsOfTheDigest) {
  struct Case {
    std::string digestHex; // only the first 10 bytes count
    const char *half;
  };
  const Case cases[] = {
      {"00443214c74254b635cf" + std::string(44, 'f'), "0123-4567-89AB-CDEF"},
      {"84653a56d7c675be77df" + std::string(44, '0'), "GHJK-MNPQ-RSTV-WXYZ"},
      {std::string(64, '0'), "0000-0000-0000-0000"},
  };
  for (const Case &c : cases) {
    std::string digest;
    for (std::size_t i = 0; i < c.digestHex.size(); i += 2)
      digest += static_cast<char>(std::stoi(c.digestHex.substr(i, 2), nullptr, 16));
    EXPECT_EQ(FingerprintHalf(digest), c.half) << c.digestHex;
    const std::string whole = WholeJoinCode("7KQ2-MX4D-0PRT-V9HC", digest);
    EXPECT_EQ(whole, std::string("7KQ2-MX4D-0PRT-V9HC-") + c.half);
    const auto parsed = ParseJoinCode(whole);
    ASSERT_TRUE(std::holds_alternative<JoinCode>(parsed)) << whole;
    EXPECT_TRUE(FingerprintMatches(std::get<JoinCode>(parsed), digest));
    // One bit changed in the pinned part, or beyond it.
    std::string other = digest;
    other[9] = static_cast<char>(other[9] ^ 1);
    EXPECT_FALSE(FingerprintMatches(std::get<JoinCode>(parsed), other));
    other = digest;
    other[10] = static_cast<char>(other[10] ^ 1);
    EXPECT_TRUE(FingerprintMatches(std::get<JoinCode>(parsed), other));
  }
}

TEST(JoinCode, WholeCodesAreReadLenientlyAndAHalfCodeIsRefusedWithAHint) {
  struct Case {
    const char *typed;
    const char *secret; // nullptr: refused with refusal
    const char *fingerprint;
    const char *refusal;
  };
  const Case cases[] = {
      {"7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A", "7KQ2-MX4D-0PRT-V9HC", "4NB8-ZZ1E-K7W3-QJ5A",
       nullptr},
      {" 7kq2mx4doprtv9hc 4nb8 zzie k7w3 qj5a", "7KQ2-MX4D-0PRT-V9HC", "4NB8-ZZ1E-K7W3-QJ5A",
       nullptr},
      {"7KQ2-MX4D-0PRT-V9HC", nullptr, nullptr, "lacks the host's fingerprint"},
      {"7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5", nullptr, nullptr, "32 letters and digits"},
      {"7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5AX", nullptr, nullptr, "32 letters and digits"},
      {"7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5U", nullptr, nullptr, "32 letters and digits"},
      {"", nullptr, nullptr, "32 letters and digits"},
  };
  for (const Case &c : cases) {
    const auto parsed = ParseJoinCode(c.typed);
    if (c.secret) {
      ASSERT_TRUE(std::holds_alternative<JoinCode>(parsed)) << c.typed;
      EXPECT_EQ(std::get<JoinCode>(parsed).secret, c.secret);
      EXPECT_EQ(std::get<JoinCode>(parsed).fingerprint, c.fingerprint);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.typed;
      EXPECT_NE(std::get<std::string>(parsed).find(c.refusal), std::string::npos)
          << std::get<std::string>(parsed);
    }
  }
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
