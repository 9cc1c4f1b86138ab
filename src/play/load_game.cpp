/*
 * Reads a chosen save after a check on its name, and puts its content in place of the running game
 * in one of three ways: to be restarted, as a state without a game, or as the exact game with its
 * generator.
 */
#include "play/load_game.h"

#include "model/text_catalogue.h"
#include "play/game_display.h"
#include "storage/file_lookup.h"

namespace kordanth {

SavedGameReading ReadChosenSave(const std::string &path, const Game &base) {
  if (LookUpFile(path).size() <= 3)
    return Say(Text::FileNotFound);
  return ReadSavedGameFile(path, base);
}

void PutLoadedGame(Context &ctx, SavedGameContent content) {
  Game &game = ctx.game;
  game = std::move(content.game);
  // ResumeTurn is only set for a game file; a scenario file clears it.
  if (game.CurrentPlayer >= 0)
    game.Players[game.CurrentPlayer].ResumeTurn = !content.scenarioFile;
  game.ScenarioMode = false;
  ShowWholeBoard(ctx);
}

void PutStateWithoutGame(Context &ctx, SavedGameContent content) {
  Game &game = ctx.game;
  game = std::move(content.game);
  // A cleared loop state leaves no round to resume.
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
