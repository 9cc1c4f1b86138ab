/*
 * Readies a game without any window and finds the map database it reads. StartUpWithoutWindow
 * returns the database reader's error before any later set-up step runs; FindMapDatabase tries two
 * folders in turn and falls back to the bare file name.
 */
#include "play/startup.h"

#include <filesystem>

#include "computer/evaluation.h"
#include "model/map_database.h"

namespace kordanth {

namespace {

constexpr const char *kDatabaseName = "database.txt";

} // namespace

std::optional<std::string> StartUpWithoutWindow(Game &game, Generator &gen,
                                                const std::string &databasePath,
                                                SettingsStore &settings) {
  if (auto error = LoadMapDatabase(databasePath, game, gen))
    return error;
  game.TransportStep = 1;
  InitTables(game);
  LoadSettings(game, settings);
  InitComputerTables(game);
  game.ScenarioMode = false;
  return std::nullopt;
}

std::string FindMapDatabase(const std::string &programDirectory) {
  namespace fs = std::filesystem;
  const fs::path candidates[] = {fs::path(programDirectory) / "data" / kDatabaseName,
                                 fs::path(KORDANTH_INSTALL_DATA_DIR) / kDatabaseName};
  for (const fs::path &candidate : candidates) {
    // With the error_code overload, a path that cannot be inspected does not throw; it counts as
    // no file and the next candidate is tried.
    std::error_code error;
    if (fs::is_regular_file(candidate, error))
      return candidate.string();
  }
  return kDatabaseName;
}

} // namespace kordanth
