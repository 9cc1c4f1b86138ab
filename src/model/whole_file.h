// Reading a whole small text file from outside, with a limit on its size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kordanth {

// Reads the ordinary file at path into text. Anything else (a folder, a
// named pipe, a device) is refused unopened, as are a file that cannot be
// opened and one that holds more than `largest` bytes: with one line naming
// the path and, as `what`, the kind of file expected ("map database");
// `largestText` says the limit in words ("1 MiB"). A file over the limit is
// refused before it is read, and again if it grew meanwhile.
std::optional<std::string> ReadWholeFile(const std::string &path, std::uintmax_t largest,
                                         const std::string &largestText, const std::string &what,
                                         std::string &text);

} // namespace kordanth
