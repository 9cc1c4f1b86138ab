// Which games a match plays and how: game k (numbered from 1, as its result
// line prints it) has its own seed and its own rotation of the seat list.
#pragma once

#include <cstdint>
#include <vector>

#include "app/match_options.h"
#include "app/seat_list.h"

namespace kordanth {

// Game k's seed, mixed from the match's seed and k: the upper 32 bits of the
// SplitMix64 finalizer of seed * 2^32 + k. Fixed, so that a match can be
// played again and shared between machines.
std::uint32_t MatchGameSeed(std::uint32_t seed, int game);

// Game k's seats: the active seat types moved k - 1 active seats on (the last
// ones wrapping round to the first active seat), the empty seats left where
// they are. Over a multiple of the number of active seats of games, every type
// sits in every active seat equally often; game 1 plays the list as given.
SeatList MatchGameSeats(const SeatList &seats, int game);

// The numbers of the games this run plays, in order: 1 to games, those with
// k mod shardCount = shardIndex.
std::vector<int> ShardGames(const MatchOptions &match);

} // namespace kordanth
