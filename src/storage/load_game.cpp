#include "storage/load_game.h"

#include "rules/options.h"

namespace kordanth {

bool LoadGameFile(Context &ctx, const std::string &path) {
  SavedGameReading reading = ReadSavedGameFile(path, ctx.game);
  if (const auto *refusal = std::get_if<std::string>(&reading)) {
    ctx.ui.Message(*refusal, kAppTitle, Buttons::Ok, Icon::Critical);
    return false;
  }
  PutLoadedGame(ctx, std::get<SavedGameContent>(std::move(reading)));
  return true;
}

void PutLoadedGame(Context &ctx, SavedGameContent content) {
  Game &game = ctx.game;
  game = std::move(content.game);
  for (int c = 0; c < kCountries; ++c)
    ctx.ui.SetCountryFrame(c, false);
  if (game.CurrentPlayer >= 0)
    game.Players[game.CurrentPlayer].ResumeTurn = !content.scenarioFile;
  SelectStep(ctx, game.TransportStep);
  game.ScenarioMode = false;
  ctx.ui.SyncMenus();
  ctx.ui.UpdateAllDisplay();
}

} // namespace kordanth
