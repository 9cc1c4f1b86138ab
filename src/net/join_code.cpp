/*
 * Makes, writes and reads the two halves of a join code. Each half is ten bytes turned into
 * sixteen five-bit symbols, grouped in fours: the secret's bytes come from getrandom, and the
 * fingerprint's are the first ten of a SHA-256 digest. Typed text goes through Symbol and
 * TypedSymbols, which fold case and look-alikes, drop dashes and blanks and cap the count. Grouped
 * then brings it back to the written form that SameText compares.
 */
#include "net/join_code.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace kordanth {

namespace {

// Thirty-two symbols, so every five-bit value from 0 to 31 indexes one; I, L, O and U are left
// out.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kSymbols = 16; // in a half
constexpr std::size_t kGroup = 4;
using HalfBits = std::array<std::uint8_t, 10>; // 80 bits, five bits a symbol

// getrandom may fill less than was asked, so the loop asks again for what is left. An interrupted
// call is retried, and an error or a zero return ends with false and a partly filled array.
bool ReadSecureBytes(HalfBits &bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return false;
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

// Puts a dash before every fourth symbol after the first, so 16 symbols become four groups and 19
// characters.
std::string Grouped(const std::string &symbols) {
  std::string written;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % kGroup == 0)
      written += '-';
    written += symbols[i];
  }
  return written;
}

// Reads bits most significant first, five at a time across byte borders, so symbol i takes bits 5i
// to 5i+4. A first byte of 0xF8 gives value 31, the symbol Z, and sixteen symbols use all 80 bits.
std::string Written(const HalfBits &bytes) {
  std::string symbols;
  for (std::size_t i = 0; i < kSymbols; ++i) {
    int value = 0;
    for (std::size_t bit = i * 5; bit < i * 5 + 5; ++bit)
      value = value * 2 + ((bytes[bit / 8] >> (7 - bit % 8)) & 1);
    symbols += kAlphabet[static_cast<std::size_t>(value)];
  }
  return Grouped(symbols);
}

std::optional<char> Symbol(char typed) {
  char c = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
  if (c == 'I' || c == 'L')
    c = '1';
  else if (c == 'O')
    c = '0';
  if (kAlphabet.find(c) == std::string_view::npos)
    return std::nullopt;
  return c;
}

// The symbols typed, without dashes and blanks; nothing when anything else
// is typed or more than most symbols.
std::optional<std::string> TypedSymbols(std::string_view typed, std::size_t most) {
  std::string symbols;
  for (char c : typed) {
    if (c == '-' || c == ' ')
      continue;
    const auto symbol = Symbol(c);
    if (!symbol || symbols.size() == most)
      return std::nullopt;
    symbols += *symbol;
  }
  return symbols;
}

// Whether a and b are equal, in a time that does not depend on where they
// first differ.
bool SameText(const std::string &a, const std::string &b) {
  if (a.size() != b.size())
    return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

} // namespace

std::optional<std::string> MakeJoinSecret() {
  HalfBits bytes{};
  if (!ReadSecureBytes(bytes))
    return std::nullopt;
  return Written(bytes);
}

std::optional<std::string> NormalJoinSecret(std::string_view typed) {
  const auto symbols = TypedSymbols(typed, kSymbols);
  if (!symbols || symbols->size() != kSymbols)
    return std::nullopt;
  return Grouped(*symbols);
}

bool JoinCodeMatches(std::string_view typed, const std::string &secret) {
  const auto normal = NormalJoinSecret(typed);
  return normal && SameText(*normal, secret);
}

std::string FingerprintHalf(std::string_view sha256) {
  HalfBits bytes{};
  for (std::size_t i = 0; i < bytes.size() && i < sha256.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(sha256[i]);
  return Written(bytes);
}

std::string WholeJoinCode(const std::string &secret, std::string_view sha256) {
  return secret + "-" + FingerprintHalf(sha256);
}

// The bound of 32 lets a lone 16-symbol secret through TypedSymbols so that it gets its own
// reason; any other count gets the general one.
std::variant<JoinCode, std::string> ParseJoinCode(std::string_view typed) {
  const auto symbols = TypedSymbols(typed, 2 * kSymbols);
  if (symbols && symbols->size() == kSymbols)
    return std::string("the code lacks the host's fingerprint: ask the host for the whole code");
  if (!symbols || symbols->size() != 2 * kSymbols)
    return std::string("a join code is 32 letters and digits in eight groups of four");
  return JoinCode{Grouped(symbols->substr(0, kSymbols)), Grouped(symbols->substr(kSymbols))};
}

bool FingerprintMatches(const JoinCode &code, std::string_view sha256) {
  return sha256.size() >= HalfBits().size() && SameText(FingerprintHalf(sha256), code.fingerprint);
}

} // namespace kordanth
