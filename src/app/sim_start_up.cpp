/*
 * Runs the windowless start-up with no stored settings, then sets the simulator's log, quick
 * ending, setup and first seat. A start-up error returns before any of these are set.
 */
#include "app/sim_start_up.h"

#include "play/startup.h"

namespace kordanth {

std::optional<std::string> StartUpSimulatorGame(Game &game, Generator &gen,
                                                const SimGameStart &start) {
  NoStoredSettings noSettings;
  if (auto error = StartUpWithoutWindow(game, gen, start.database, noSettings))
    return error;
  game.DisplayLog = true;
  game.QuickEnding = true;
  game.RandomSetup = !start.claim;
  game.FortifyAtStart = start.fortify;
  game.CurrentPlayer = 0;
  return std::nullopt;
}

} // namespace kordanth
