// Replacing a file in one step: the new content goes to a temporary file in
// the same folder, and only a complete, flushed file is renamed over the target.
//
// Only ordinary files are ever replaced. A symbolic link is followed, and the
// file it leads to is replaced; a folder, device, FIFO or socket, and a file
// without write permission, are refused and left alone. The temporary file has
// no name while it is written, where the file system allows that, so a save
// killed halfway leaves nothing behind; where it has one, the next save of the
// same target removes what a killed save left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordanth {

// Who may read the file once replaced: whoever could read the file it
// replaces (a new file: as the umask allows), or its owner alone, as a
// secret wants, from before the first byte of it is written.
enum class FileReaders { AsBefore, OwnerOnly };

// Returns a description of the failure, or nothing when the file now holds
// exactly text. On failure the target is left as it was.
std::optional<std::string> ReplaceFileContent(const std::string &path, std::string_view text,
                                              FileReaders readers = FileReaders::AsBefore);

// Whether ReplaceFileContent could write path now, without writing it: the
// description of what would stop it, or nothing. Leaves no trace.
std::optional<std::string> CheckReplaceable(const std::string &path);

} // namespace kordanth
