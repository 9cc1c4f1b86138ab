/*
 * Returns the bare name of a non-hidden ordinary file at path, or an empty string otherwise.
 */
#include "storage/file_lookup.h"

#include <filesystem>

namespace kordanth {

std::string LookUpFile(const std::string &path) {
  // Passing error keeps is_regular_file from throwing, so a failed test reads as no file.
  std::error_code error;
  const std::filesystem::path file(path);
  const std::string name = file.filename().string();
  if (name.empty() || name[0] == '.')
    return "";
  if (!std::filesystem::is_regular_file(file, error))
    return "";
  return name;
}

} // namespace kordanth
