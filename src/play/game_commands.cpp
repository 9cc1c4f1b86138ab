#include "play/game_commands.h"

#include <string>

#include "model/text_catalogue.h"
#include "play/load_game.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "storage/file_lookup.h"
#include "storage/saved_game.h"
#include "storage/saved_game_checks.h"

namespace kordanth {

namespace {

Answer Ask(Context &ctx, Text question, Buttons buttons) {
  return ctx.ui.Message(Say(question), kAppTitle, buttons, Icon::Question);
}

void ShowFailure(Context &ctx, const std::string &description) {
  ctx.ui.Message(description, kAppTitle, Buttons::Ok, Icon::Critical);
}

void SetScenarioMode(Context &ctx, bool on) {
  ctx.game.ScenarioMode = on;
  ctx.ui.SyncMenus();
}

LoopStatus StartAndPlay(Context &ctx, bool resume) {
  return StartGame(ctx, resume) ? PlayStartedGame(ctx) : Standing(ctx.game);
}

// Load Game goes on with the exact game of a file that holds one. A file
// saved before any game comes back as it was, with nothing to play or build
// on. Otherwise both loads restart from the file's board: a game to play, or
// a scenario to build on.
LoopStatus LoadFile(Context &ctx, const std::string &path, bool asScenario) {
  SavedGameReading reading = ReadChosenSave(path, ctx.game);
  // A refused file is shown and leaves everything as it was.
  if (const auto *refusal = std::get_if<std::string>(&reading)) {
    ShowFailure(ctx, *refusal);
    return Standing(ctx.game);
  }
  SavedGameContent &content = std::get<SavedGameContent>(reading);
  if (HoldsNoGame(content.game)) {
    PutStateWithoutGame(ctx, std::move(content));
    return LoopStatus::NotRunning;
  }
  if (content.generator && !asScenario) {
    PutExactGame(ctx, std::move(content));
    ctx.ui.GameLoaded(path);
    return PlayStartedGame(ctx);
  }
  PutLoadedGame(ctx, std::move(content));
  SetScenarioMode(ctx, asScenario);
  return StartAndPlay(ctx, true);
}

LoopStatus ShowLoadDialog(Context &ctx, bool asScenario) {
  const std::optional<std::string> path =
      ctx.ui.ChooseOpenFile(Say(Text::LoadGameCaption, kAppTitle));
  return path ? LoadFile(ctx, *path, asScenario) : Standing(ctx.game);
}

// The save dialog until a name is chosen that may be written. False when the
// dialog was cancelled or the file could not be written (the failure shown).
bool ShowSaveDialog(Context &ctx) {
  for (;;) {
    const std::optional<std::string> path =
        ctx.ui.ChooseSaveFile(Say(Text::SaveGameCaption, kAppTitle));
    if (!path)
      return false;
    if (LookUpFile(*path).size() > 2 && Ask(ctx, Text::Overwrite, Buttons::YesNo) == Answer::No) {
      continue;
    }
    if (std::optional<std::string> failure = SaveGameFile(*path, ctx.game, ctx.gen)) {
      ShowFailure(ctx, *failure);
      return false;
    }
    return true;
  }
}

// Out of scenario building into play. The built board is only given up once
// it is saved or the user chose not to save it.
LoopStatus LeaveScenario(Context &ctx) {
  const Answer answer = Ask(ctx, Text::QuitScenario, Buttons::YesNoCancel);
  if (answer == Answer::Cancel)
    return Standing(ctx.game);
  if (answer == Answer::Yes && !ShowSaveDialog(ctx))
    return Standing(ctx.game);
  SetScenarioMode(ctx, false);
  for (int s = 0; s < kSeats; ++s)
    ctx.game.Players[s].Pool = 0;
  ctx.game.Round = 1;
  return StartAndPlay(ctx, true);
}

LoopStatus EnterScenario(Context &ctx) {
  const bool underWay = GameUnderWay(ctx.game);
  if (underWay && Ask(ctx, Text::AbortGame, Buttons::YesNo) == Answer::No)
    return Standing(ctx.game);
  SetScenarioMode(ctx, true);
  if (StartGame(ctx, false))
    return PlayStartedGame(ctx);
  // The seat dialog was cancelled: a game under way goes on as it was, not
  // with the rest of its turns played as scenario building.
  if (underWay)
    SetScenarioMode(ctx, false);
  return Standing(ctx.game);
}

} // namespace

LoopStatus LoadGameCommand(Context &ctx) { return ShowLoadDialog(ctx, false); }

LoopStatus LoadScenarioCommand(Context &ctx) { return ShowLoadDialog(ctx, true); }

LoopStatus ResumeGameCommand(Context &ctx, const std::string &path) {
  if (GameUnderWay(ctx.game) && Ask(ctx, Text::AbortGame, Buttons::YesNo) == Answer::No)
    return Standing(ctx.game);
  return LoadFile(ctx, path, false);
}

LoopStatus SaveGameCommand(Context &ctx) {
  if (ctx.game.ScenarioMode)
    return LeaveScenario(ctx);
  ShowSaveDialog(ctx);
  return Standing(ctx.game);
}

LoopStatus CreateScenarioCommand(Context &ctx) {
  return ctx.game.ScenarioMode ? LeaveScenario(ctx) : EnterScenario(ctx);
}

} // namespace kordanth
