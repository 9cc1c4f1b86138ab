// The code a host gives its friends to join, in two halves written alike:
// the secret, 80 bits from the operating system's secure random source
// (never the game's generator), and the first 80 bits of the SHA-256
// fingerprint of the host's certificate. Each half is 16 symbols of an
// alphabet without look-alike letters in groups of four joined by dashes, so
// the whole code is eight groups, e.g.
// "7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A". The secret lets a player in;
// the fingerprint tells the player that the machine answering is the host
// and no one in between. Only the secret ever goes over the network.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kordanth {

// A whole code as a player typed it, each half in its written form.
struct JoinCode {
  std::string secret;
  std::string fingerprint;
};

// A fresh secret, or nothing when the secure source cannot be read.
std::optional<std::string> MakeJoinSecret();

// A secret as typed, in its written form: letters in either case, dashes
// and blanks anywhere; i, l and o read as 1, 1 and 0. Nothing unless it
// holds exactly 16 symbols of the alphabet.
std::optional<std::string> NormalJoinSecret(std::string_view typed);

// Whether typed is the secret, compared in a time that does not depend on
// where they first differ.
bool JoinCodeMatches(std::string_view typed, const std::string &secret);

// The written half of the code that pins a certificate of this SHA-256.
std::string FingerprintHalf(std::string_view sha256);

// The whole code: the secret, then the fingerprint half.
std::string WholeJoinCode(const std::string &secret, std::string_view sha256);

// A whole code as typed, read as leniently as a secret; why it is refused
// otherwise, in one line.
std::variant<JoinCode, std::string> ParseJoinCode(std::string_view typed);

// Whether a certificate of this SHA-256 is the one code pins.
bool FingerprintMatches(const JoinCode &code, std::string_view sha256);

} // namespace kordanth
