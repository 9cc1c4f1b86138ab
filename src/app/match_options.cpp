/*
 * Reads the text values of the three match options into MatchOptions: --match and --jobs go
 * through ReadBounded, and --shard is an I/K pair split here. A refusal returns an error text
 * naming the value and leaves the number it would have set unchanged.
 */
#include "app/match_options.h"

#include "app/bounded_option.h"
#include "model/whole_number.h"

namespace kordanth {

namespace {

std::optional<std::string> ReadShard(std::string_view value, MatchOptions &match) {
  const std::size_t slash = value.find('/');
  // Unsigned, so that no sign is taken.
  const auto index = ParseWholeNumber<unsigned>(value.substr(0, slash));
  const auto count = slash == std::string_view::npos
                         ? std::nullopt
                         : ParseWholeNumber<unsigned>(value.substr(slash + 1));
  if (!index || !count || *count < 1 || *count > kMostMatchGames || *index >= *count) {
    return "--shard needs I/K with K from 1 to " + std::to_string(kMostMatchGames) +
           " and I from 0 to K - 1, not '" + std::string(value) + "'";
  }
  match.shardIndex = static_cast<int>(*index);
  match.shardCount = static_cast<int>(*count);
  return std::nullopt;
}

} // namespace

bool IsMatchOption(std::string_view option) {
  return option == "--match" || option == "--jobs" || option == "--shard";
}

std::optional<std::string> ParseMatchOption(std::string_view option, std::string_view value,
                                            MatchOptions &match) {
  if (option == "--match")
    return ReadBounded(option, value, 1, kMostMatchGames, match.games);
  // Set for --jobs and --shard before their values are checked, so it stays true even when the
  // value is refused.
  match.companionGiven = true;
  if (option == "--jobs")
    return ReadBounded(option, value, 1, kMostMatchJobs, match.jobs);
  // Any option other than --match or --jobs reaches this line and is read as a shard value without
  // its name being checked.
  return ReadShard(value, match);
}

} // namespace kordanth
