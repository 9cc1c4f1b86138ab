/*
 * Builds a playable starting state with no window. It finds the shipped map database and loads it,
 * then sets the tables, the first-run options and seats, and the computer players' tables, one
 * after another.
 */
#include "model/startup.h"

#include <filesystem>

#include "computer/evaluation.h"
#include "model/map_database.h"

namespace kordanth {

namespace {

constexpr const char *kDatabaseName = "database.txt";

} // namespace

void ApplySettingDefaults(Game &game) {
  game.DisplayLog = true;
  game.FortifyAtStart = false;
  game.RandomSetup = true;
  game.QuickEnding = true;
  // Seat 0 is the human, seats 1 and 2 are Hard, seat 3 is Medium, and the rest stay empty.
  constexpr std::array<PlayerType, kSeats> kDefaultSeats{
      PlayerType::Human, PlayerType::Hard, PlayerType::Hard, PlayerType::Medium,
      PlayerType::None,  PlayerType::None, PlayerType::None};
  for (int seat = 0; seat < kSeats; ++seat) {
    game.Players[seat].PType = kDefaultSeats[static_cast<std::size_t>(seat)];
  }
}

std::optional<std::string> StartUpWithoutWindow(Game &game, Generator &gen,
                                                const std::string &databasePath) {
  // A load error returns before any later step runs, so the tables, settings and computer tables
  // are left untouched.
  if (auto error = LoadMapDatabase(databasePath, game, gen))
    return error;
  game.TransportStep = 1;
  InitTables(game);
  ApplySettingDefaults(game);
  InitComputerTables(game);
  game.ScenarioMode = false;
  return std::nullopt;
}

std::string FindMapDatabase(const std::string &programDirectory) {
  namespace fs = std::filesystem;
  const fs::path candidates[] = {fs::path(programDirectory) / "data" / kDatabaseName,
                                 fs::path(KORDANTH_INSTALL_DATA_DIR) / kDatabaseName};
  for (const fs::path &candidate : candidates) {
    std::error_code error;
    // The error_code overload turns a missing or unreadable folder into false instead of throwing
    // an exception.
    if (fs::is_regular_file(candidate, error))
      return candidate.string();
  }
  return kDatabaseName;
}

} // namespace kordanth
