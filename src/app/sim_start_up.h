// A simulator game fresh from the program's start-up, with the options every
// game of the simulator takes; a plain run and each game of a match begin so.
#pragma once

#include <optional>
#include <string>

#include "model/game_state.h"
#include "model/random.h"

namespace kordanth {

struct SimGameStart {
  std::string database;
  bool claim = false;
  bool fortify = false;
};

// The start-up without window (map database, tables, default settings) and
// then the simulator's own settings. Returns the start-up's error text.
std::optional<std::string> StartUpSimulatorGame(Game &game, Generator &gen,
                                                const SimGameStart &start);

} // namespace kordanth
