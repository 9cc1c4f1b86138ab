// What a save may write to: the ordinary file a path names, after following
// any symbolic links, or the name a new file would get.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <variant>

namespace kordanth {

struct SaveTarget {
  std::string file;                   // the path to write, every link followed
  std::optional<mode_t> existingMode; // the permissions of the file replaced, if one exists
};

// The target, or the description of why path may not be written: a folder,
// device, FIFO or socket, a read-only file, or a path that leads nowhere.
// Descriptions start with "Cannot save \"path\": ".
std::variant<SaveTarget, std::string> ResolveSaveTarget(const std::string &path);

// "Cannot save \"path\": " followed by the system's text for error.
std::string SaveFailure(const std::string &path, int error);

} // namespace kordanth
