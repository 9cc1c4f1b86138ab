#include "net/join_code.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace kordanth {

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kSymbols = 16;
constexpr std::size_t kGroup = 4;

bool ReadSecureBytes(std::array<std::uint8_t, 10> &bytes) {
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

std::string Grouped(const std::string &symbols) {
  std::string written;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % kGroup == 0)
      written += '-';
    written += symbols[i];
  }
  return written;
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

} // namespace

std::optional<std::string> MakeJoinCode() {
  std::array<std::uint8_t, 10> bytes{}; // 80 bits, five bits a symbol
  if (!ReadSecureBytes(bytes))
    return std::nullopt;
  std::string symbols;
  for (std::size_t i = 0; i < kSymbols; ++i) {
    int value = 0;
    for (std::size_t bit = i * 5; bit < i * 5 + 5; ++bit)
      value = value * 2 + ((bytes[bit / 8] >> (7 - bit % 8)) & 1);
    symbols += kAlphabet[static_cast<std::size_t>(value)];
  }
  return Grouped(symbols);
}

std::optional<std::string> NormalJoinCode(std::string_view typed) {
  std::string symbols;
  for (char c : typed) {
    if (c == '-' || c == ' ')
      continue;
    const auto symbol = Symbol(c);
    if (!symbol || symbols.size() == kSymbols)
      return std::nullopt;
    symbols += *symbol;
  }
  if (symbols.size() != kSymbols)
    return std::nullopt;
  return Grouped(symbols);
}

bool JoinCodeMatches(std::string_view typed, const std::string &code) {
  const auto normal = NormalJoinCode(typed);
  if (!normal || normal->size() != code.size())
    return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < code.size(); ++i)
    difference |= static_cast<unsigned char>((*normal)[i] ^ code[i]);
  return difference == 0;
}

} // namespace kordanth
