// The program's start-up without any window: everything from reading the map
// database to the computer players' tables. The window program and the
// simulator both begin with it.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"
#include "model/random.h"

namespace kordanth {

// The preferences and seat types of a first run, before any stored settings.
void ApplySettingDefaults(Game &game);

// Reads the map database at databasePath (placeholder owners and armies drawn
// from gen), then TransportStep 1, InitTables, the settings defaults, the
// computer tables and ScenarioMode off. A program with stored settings reads
// them over the defaults afterwards. Returns the reader's error text when the
// database cannot be used; the game is then left as it was.
std::optional<std::string> StartUpWithoutWindow(Game &game, Generator &gen,
                                                const std::string &databasePath);

// Where the shipped map database is: in data/ next to the program, then in the
// installed data folder, then "database.txt" in the current directory (also
// the answer when none of them exists, so that the reader's error names it).
std::string FindMapDatabase(const std::string &programDirectory);

} // namespace kordanth
