#include "model/whole_file.h"

#include <filesystem>
#include <fstream>

namespace kordanth {

std::optional<std::string> ReadWholeFile(const std::string &path, std::uintmax_t largest,
                                         const std::string &largestText, const std::string &what,
                                         std::string &text) {
  const std::string unopened = path + ": the " + what + " cannot be opened";
  // Looked at before opening: opening a named pipe would wait for a writer.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return unopened;
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return unopened;
  const std::string tooLarge =
      path + ": the file is larger than " + largestText + ", far too large for a " + what;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > largest)
    return tooLarge;
  // Read no more than the limit allows, in case the file grew since.
  text.resize(static_cast<std::size_t>(largest) + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > largest)
    return tooLarge;
  return std::nullopt;
}

} // namespace kordanth
