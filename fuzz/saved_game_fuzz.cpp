// Any bytes given to the saved-game reader are either refused with a
// description or give a game that writes back to a file which reads again
// to the very same game, its exact-game block and generator included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/saved_game.h"

namespace {

std::string Written(const kordanth::SavedGameContent &content) {
  return content.generator ? kordanth::ExactSavedGameText(content.game, *content.generator)
                           : kordanth::SavedGameText(content.game);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const kordanth::Game base;
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  kordanth::SavedGameReading reading = kordanth::ParseSavedGame(text, base);
  if (const auto *refusal = std::get_if<std::string>(&reading)) {
    if (refusal->empty())
      std::abort();
    return 0;
  }
  auto &content = std::get<kordanth::SavedGameContent>(reading);
  content.game.ScenarioMode = content.scenarioFile;
  const std::string written = Written(content);
  kordanth::SavedGameReading again = kordanth::ParseSavedGame(written, base);
  auto *reread = std::get_if<kordanth::SavedGameContent>(&again);
  if (reread == nullptr || reread->scenarioFile != content.scenarioFile ||
      reread->generator.has_value() != content.generator.has_value())
    std::abort();
  reread->game.ScenarioMode = reread->scenarioFile;
  if (Written(*reread) != written)
    std::abort();
  return 0;
}
