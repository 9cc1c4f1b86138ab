// Replacing a file in one step: the new content goes to a temporary file in
// the same folder, and only a complete, flushed file is renamed over the target.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordanth {

// Returns a description of the failure, or nothing when the file now holds
// exactly text. On failure the target is left as it was.
std::optional<std::string> ReplaceFileContent(const std::string &path, std::string_view text);

} // namespace kordanth
