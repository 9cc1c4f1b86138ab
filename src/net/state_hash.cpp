/*
 * Hashes a saved game's exact text with FNV-1a 64 and prints it as a fixed-width hex line.
 */
#include "net/state_hash.h"

#include <cstdio>

namespace kordanth {

std::uint64_t Fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : bytes) {
    // Each byte is taken unsigned, so bytes above 127 hash alike wherever char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string StateHashLine(std::string_view savedGame) {
  char hex[17];
  // 17 holds 16 zero-padded digits plus the terminator.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(savedGame)));
  return "state " + std::string(hex) + "\n";
}

} // namespace kordanth
