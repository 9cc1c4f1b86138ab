// The program's start-up without any window: everything from reading the map
// database to the computer players' tables. The window program and the
// simulator both begin with it.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"
#include "model/random.h"
#include "storage/settings.h"

namespace kordanth {

// A settings store that holds nothing, so every setting takes its default:
// for the simulator and the tests.
class NoStoredSettings : public SettingsStore {
public:
  std::optional<std::string> Read(const std::string &) override { return std::nullopt; }
  void Write(const std::string &, const std::string &) override {}
};

// Reads the map database at databasePath (placeholder owners and armies drawn
// from gen), then TransportStep 1, InitTables, LoadSettings from settings, the
// computer tables and ScenarioMode off. Returns the reader's error text when
// the database cannot be used; the game is then left as it was.
std::optional<std::string> StartUpWithoutWindow(Game &game, Generator &gen,
                                                const std::string &databasePath,
                                                SettingsStore &settings);

// Where the shipped map database is: in data/ next to the program, then in the
// installed data folder, then "database.txt" in the current directory (also
// the answer when none of them exists, so that the reader's error names it).
std::string FindMapDatabase(const std::string &programDirectory);

} // namespace kordanth
