// The Game-menu commands that move games and scenarios between memory and
// files, and the switch into and out of scenario building. Every question and
// file dialog goes through the front end; a cancelled file dialog does nothing.
// Each returns the round loop's standing: what PlayRounds returned when a game
// was started, otherwise that of the game that goes on.
#pragma once

#include "model/front_end.h"
#include "play/round_loop.h"

namespace kordanth {

// Load Game: the open dialog, then play goes on with the chosen file's exact
// game, or restarts from its board when it holds no exact-game block.
LoopStatus LoadGameCommand(Context &ctx);
// Resume Last Game: the game kept at path goes on exactly, after "Abort
// Current Game?" when another one is under way.
LoopStatus ResumeGameCommand(Context &ctx, const std::string &path);
// Load Scenario: the open dialog, then the file's board is opened for building.
LoopStatus LoadScenarioCommand(Context &ctx);
// Save Game: while a scenario is built this is the scenario switch; otherwise
// the save dialog, with "Overwrite File ?" for a file that is there.
LoopStatus SaveGameCommand(Context &ctx);
// Create Scenario: into scenario building from a new, empty board, or out of
// it (saving first when asked) into play from the board as built. Cancelling
// the seat dialog leaves a game under way exactly as it was.
LoopStatus CreateScenarioCommand(Context &ctx);

} // namespace kordanth
