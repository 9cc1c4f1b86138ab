/*
 * Derives each game's seed, its rotated seats and this shard's game numbers only from the match
 * settings, so a rerun schedules the same games.
 */
#include "app/match_schedule.h"

namespace kordanth {

std::uint32_t MatchGameSeed(std::uint32_t seed, int game) {
  std::uint64_t mixed = (static_cast<std::uint64_t>(seed) << 32) + static_cast<std::uint32_t>(game);
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
  mixed ^= mixed >> 31;
  return static_cast<std::uint32_t>(mixed >> 32);
}

SeatList MatchGameSeats(const SeatList &seats, int game) {
  std::vector<std::size_t> active;
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    if (IsActive(seats[seat]))
      active.push_back(seat);
  }
  SeatList rotated = seats;
  // Game 1 gives shift 0; with 3 active seats, game 5 gives shift 1.
  const std::size_t shift = static_cast<std::size_t>(game - 1) % active.size();
  for (std::size_t place = 0; place < active.size(); ++place)
    rotated[active[(place + shift) % active.size()]] = seats[active[place]];
  return rotated;
}

std::vector<int> ShardGames(const MatchOptions &match) {
  std::vector<int> games;
  // Games count from 1, so shard 0 starts at shardCount. With K = 3 and 7 games, shard 0 plays 3
  // and 6, and shard 1 plays 1, 4 and 7.
  const int first = match.shardIndex == 0 ? match.shardCount : match.shardIndex;
  for (int game = first; game <= match.games; game += match.shardCount)
    games.push_back(game);
  return games;
}

} // namespace kordanth
