/*
 * Reads a chosen save and puts its content in place of the running game, resetting frames,
 * transport step and menus.
 */
#include "storage/load_game.h"

#include "rules/options.h"
#include "storage/file_lookup.h"

namespace kordanth {

SavedGameReading ReadChosenSave(const std::string &path, const Game &base) {
  // A missing file, or a name of three characters or fewer, is refused before reading.
  if (LookUpFile(path).size() <= 3)
    return std::string("File not Found !");
  return ReadSavedGameFile(path, base);
}

void PutLoadedGame(Context &ctx, SavedGameContent content) {
  Game &game = ctx.game;
  game = std::move(content.game);
  for (int c = 0; c < kCountries; ++c)
    ctx.ui.SetCountryFrame(c, false);
  // Only a current seat is touched: a scenario file never resumes a turn.
  if (game.CurrentPlayer >= 0)
    game.Players[game.CurrentPlayer].ResumeTurn = !content.scenarioFile;
  SelectStep(ctx, game.TransportStep);
  game.ScenarioMode = false;
  ctx.ui.SyncMenus();
  ctx.ui.UpdateAllDisplay();
}

} // namespace kordanth
