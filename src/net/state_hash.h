// The fingerprint of a game that the host and every client print at the end:
// FNV-1a 64 of its exact saved text, as 16 lower-case hex digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kordanth {

std::uint64_t Fnv1a64(std::string_view bytes);
std::string StateHashLine(std::string_view savedGame); // "state HEX\n"

} // namespace kordanth
