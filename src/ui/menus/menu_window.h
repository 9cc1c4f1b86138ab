// The windows a menu bar is built for: the one the game is played in (also
// while it hosts a network game: hosting starts and ends in it, and its menus
// stay), and the one of a player who joined a game hosted elsewhere.
#pragma once

#include <cstdint>

namespace kordanth {

enum class MenuWindow : std::uint8_t { Local = 1, Joined = 2 };

} // namespace kordanth
