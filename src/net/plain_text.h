// Text that people type for others to read over the network: player names
// and chat lines. It arrives as UTF-8 from anyone, so it is checked before
// it is shown or passed on: valid UTF-8, no control characters, and no
// invisible format characters that could reorder or hide what is shown.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kordanth {

inline constexpr std::size_t kMaxNameCharacters = 24;
inline constexpr std::size_t kMaxChatCharacters = 200;

// Why text is not a player's name as it goes on the wire (1 to 24
// characters, nothing unprintable, no blank at either end), or nothing.
std::optional<std::string> NameProblem(std::string_view text);

// Why text is not a chat line (1 to 200 characters, not only blanks, no
// control or bidirectional format characters), or nothing.
std::optional<std::string> ChatProblem(std::string_view text);

// A typed name trimmed of blanks at either end, if it then is a name.
std::optional<std::string> NormalPlayerName(std::string_view typed);

} // namespace kordanth
