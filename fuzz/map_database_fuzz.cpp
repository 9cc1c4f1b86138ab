// Any bytes given to the map database reader are either refused with a
// description that leaves the game untouched, or fill a map every tool-tip
// can be made from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "model/map_database.h"

namespace {

// The reader takes a path: the input goes into one in-memory file, reached
// through its descriptor's path, so that no disk is touched per input.
int InputFile() {
  static const int fd = memfd_create("map_database_fuzz", 0);
  if (fd < 0)
    std::abort();
  return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const int fd = InputFile();
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
    std::abort();
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  kordanth::Game game;
  kordanth::Generator gen(1);
  std::optional<std::string> error = kordanth::LoadMapDatabase(path, game, gen);
  if (error) {
    if (error->empty() || game.Countries[0].Name != "" || game.Continents[0].Name != "") {
      std::abort();
    }
    return 0;
  }
  for (int c = 0; c < kordanth::kCountries; ++c) {
    if (kordanth::ToolTipText(game, c).empty())
      std::abort();
  }
  return 0;
}
