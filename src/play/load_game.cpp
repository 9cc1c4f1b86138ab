#include "play/load_game.h"

#include "play/game_display.h"
#include "storage/file_lookup.h"

namespace kordanth {

SavedGameReading ReadChosenSave(const std::string &path, const Game &base) {
  if (LookUpFile(path).size() <= 3)
    return std::string("File not Found !");
  return ReadSavedGameFile(path, base);
}

void PutLoadedGame(Context &ctx, SavedGameContent content) {
  Game &game = ctx.game;
  game = std::move(content.game);
  if (game.CurrentPlayer >= 0)
    game.Players[game.CurrentPlayer].ResumeTurn = !content.scenarioFile;
  game.ScenarioMode = false;
  ShowWholeBoard(ctx);
}

void PutStateWithoutGame(Context &ctx, SavedGameContent content) {
  Game &game = ctx.game;
  game = std::move(content.game);
  game.Loop = RoundLoopState{};
  game.ScenarioMode = false;
  ShowWholeBoard(ctx);
}

void PutExactGame(Context &ctx, SavedGameContent content) {
  ctx.game = std::move(content.game);
  ctx.gen = *content.generator;
  ctx.game.ScenarioMode = false;
  ShowGameAsItStands(ctx);
}

} // namespace kordanth
