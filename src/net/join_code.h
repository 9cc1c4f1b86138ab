// The code a host gives its friends to join: 80 bits from the operating
// system's secure random source (never the game's generator), written as 16
// symbols of an alphabet without look-alike letters, in groups of four
// joined by dashes, e.g. "7KQ2-MX4D-0PRT-V9HC".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordanth {

// A fresh code, or nothing when the secure source cannot be read.
std::optional<std::string> MakeJoinCode();

// The code as typed, in its written form: letters in either case, dashes
// and blanks anywhere; i, l and o read as 1, 1 and 0. Nothing unless it
// holds exactly 16 symbols of the alphabet.
std::optional<std::string> NormalJoinCode(std::string_view typed);

// Whether typed is code, compared in a time that does not depend on where
// they first differ.
bool JoinCodeMatches(std::string_view typed, const std::string &code);

} // namespace kordanth
