// The options of a match: --match GAMES with --jobs and --shard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordanth {

inline constexpr int kMostMatchGames = 1'000'000;
inline constexpr int kMostMatchJobs = 256;

struct MatchOptions {
  int games = 0; // 0 when no match was asked for
  int jobs = 1;
  // This run plays the games numbered k with k mod shardCount = shardIndex.
  int shardIndex = 0;
  int shardCount = 1;
  bool companionGiven = false; // --jobs or --shard
};

bool IsMatchOption(std::string_view option);

// Reads the value of one match option. Returns an error text, or nothing.
std::optional<std::string> ParseMatchOption(std::string_view option, std::string_view value,
                                            MatchOptions &match);

} // namespace kordanth
