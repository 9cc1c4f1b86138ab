#include <gtest/gtest.h>

#include <filesystem>

#include "model/board.h"
#include "play/game_commands.h"
#include "play/human_turn.h"
#include "play/options.h"
#include "rules/reinforcements.h"
#include "storage/saved_game.h"
#include "support/damaged_saves.h"
#include "support/file_size_limit.h"
#include "support/sample_games.h"
#include "support/table_game.h"
#include "support/temp_dir.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// Everything a command could change, as text: the saved-game values (the
// scenario flag among them) and what the file leaves out.
std::string Snapshot(const Game &game) {
  std::string text = SavedGameText(game);
  for (int seat : game.TurnOrder)
    text += std::to_string(seat) + ",";
  for (int s = 0; s < kSeats; ++s)
    text += std::to_string(game.Players[s].ResumeTurn) + std::to_string(game.Players[s].TradeLate);
  const RoundLoopState &loop = game.Loop;
  text += " loop " + std::to_string(loop.Running) + std::to_string(loop.InRound) + " " +
          std::to_string(loop.Position) + " " + std::to_string(loop.WaitingSeat) + " " +
          std::to_string(loop.RoundsPlayed) + " " + std::to_string(loop.TurnsPlayed);
  return text;
}

bool BoardIsEmpty(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    if (country.Owner != kNobody || country.Armies != 0)
      return false;
  }
  return true;
}

// A game of a human and two computer seats, waiting for the human's turn.
class GameCommands : public ::testing::Test {
protected:
  testing::TableGame table{11};
  Game &game = table.game;
  testing::RecordingFrontEnd &ui = table.ui;
  Context &ctx = table.ctx;
  TempDir dir;

  void SetUp() override {
    table.Start({kHuman, kHard, kMedium});
    ASSERT_EQ(PlayRounds(ctx), LoopStatus::HumanTurn);
    ui.calls.clear();
    ui.messages.clear();
  }

  // A file of two human seats as another program writes it, with no
  // exact-game block: every country of seat 0 but the last three, which are
  // seat 1's, 3 armies each.
  std::string TwoHumansFile(const std::string &name, bool scenario = false) {
    Game saved = testing::FreshGame();
    for (int c = 0; c < kCountries; ++c) {
      SetOwner(saved, c, c < kCountries - 3 ? 0 : 1);
      SetArmies(saved, c, 3);
    }
    saved.Players[0].PType = PlayerType::Human;
    saved.Players[1].PType = PlayerType::Human;
    saved.Players[2].PType = PlayerType::None;
    saved.CurrentPlayer = -1;
    saved.ScenarioMode = scenario;
    Recount(saved);
    const std::string path = dir.File(name);
    WriteWholeFile(path, SavedGameText(saved));
    return path;
  }

  void ExpectBoardOf(const std::string &path) {
    const std::string file = ReadWholeFile(path);
    EXPECT_EQ(testing::FirstLines(SavedGameText(game), 42), testing::FirstLines(file, 42));
  }

  // Into scenario building through Create Scenario, with the same seats.
  void StartBuilding() {
    ui.answers = {Answer::Yes};
    ASSERT_EQ(CreateScenarioCommand(ctx), LoopStatus::HumanTurn);
    ASSERT_TRUE(game.ScenarioMode);
    ui.calls.clear();
    ui.messages.clear();
  }
};

TEST_F(GameCommands, PlayingCreateScenarioAbortYesBuildsOnAnEmptyBoard) {
  ui.answers = {Answer::Yes};
  EXPECT_EQ(CreateScenarioCommand(ctx), LoopStatus::HumanTurn);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Abort Current Game?");
  EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].icon, Icon::Question);
  EXPECT_EQ(ui.messages[0].caption, "Kordanth");
  EXPECT_EQ(ui.Count("ChooseSeats"), 1);
  EXPECT_TRUE(game.ScenarioMode);
  EXPECT_TRUE(BoardIsEmpty(game));
  // Every seat is played by hand while building, computers too.
  EXPECT_EQ(game.Players[game.CurrentPlayer].Pool, 999);
}

TEST_F(GameCommands, PlayingCreateScenarioAbortNoChangesNothing) {
  const std::string before = Snapshot(game);
  ui.answers = {Answer::No};
  EXPECT_EQ(CreateScenarioCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(Snapshot(game), before);
  EXPECT_EQ(ui.Count("ChooseSeats"), 0);
}

TEST_F(GameCommands, CreateScenarioAsksNothingWhenNoGameIsUnderWay) {
  for (int c = 0; c < kCountries; ++c)
    SetOwner(game, c, 1);
  Recount(game);
  ASSERT_TRUE(IsGameOver(game));
  EXPECT_EQ(CreateScenarioCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(game.ScenarioMode);
}

// Yes to "Abort Current Game?" and then a cancelled seat dialog abort nothing.
TEST_F(GameCommands, CancellingTheNewGameDialogLeavesTheGameUnderWayAsItWas) {
  const std::string before = Snapshot(game);
  ui.answers = {Answer::Yes};
  ui.cancelSeats = true;
  EXPECT_EQ(CreateScenarioCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(ui.Count("ChooseSeats"), 1);
  EXPECT_EQ(Snapshot(game), before);
  EXPECT_EQ(ui.calls.back(), "SyncMenus");
}

// With no game to go on, the command only leaves its mark: scenario mode is
// on and the board stays as it was.
TEST_F(GameCommands, CancellingTheNewGameDialogAfterTheEndLeavesScenarioModeOnAndTheBoard) {
  for (int c = 0; c < kCountries; ++c)
    SetOwner(game, c, 1);
  Recount(game);
  ASSERT_TRUE(IsGameOver(game));
  const std::string board = testing::FirstLines(SavedGameText(game), 42);
  ui.cancelSeats = true;
  CreateScenarioCommand(ctx);
  EXPECT_TRUE(game.ScenarioMode);
  EXPECT_EQ(ui.Count("SyncMenus"), 1);
  EXPECT_EQ(testing::FirstLines(SavedGameText(game), 42), board);
}

TEST_F(GameCommands, PlayingLoadScenarioBuildsOnTheFilesBoard) {
  const std::string path = TwoHumansFile("built.sav");
  ui.openFiles = {path};
  EXPECT_EQ(LoadScenarioCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(ui.dialogTitles, std::vector<std::string>{"Kordanth - Load Game"});
  EXPECT_TRUE(game.ScenarioMode);
  ExpectBoardOf(path);
  EXPECT_EQ(game.Players[game.CurrentPlayer].Pool, 999);
}

TEST_F(GameCommands, PlayingLoadGameRestartsPlayFromTheFile) {
  ui.openFiles = {TwoHumansFile("game.sav")};
  EXPECT_EQ(LoadGameCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(ui.dialogTitles, std::vector<std::string>{"Kordanth - Load Game"});
  EXPECT_FALSE(game.ScenarioMode);
  EXPECT_EQ(game.Round, 1);
  ExpectBoardOf(dir.File("game.sav"));
  EXPECT_EQ(game.Players[2].PType, PlayerType::None);
}

// Leaving scenario building: with Save Game and with Create Scenario alike.
using LeaveCommand = LoopStatus (*)(Context &);

class LeavingScenario : public GameCommands, public ::testing::WithParamInterface<LeaveCommand> {};

TEST_P(LeavingScenario, YesSavesTheBuiltBoardThenPlaysIt) {
  StartBuilding();
  for (int c = 0; c < kCountries; ++c) {
    SetOwner(game, c, c % 3);
    SetArmies(game, c, 2);
  }
  SetArmies(game, 5, 40);
  const std::string path = dir.File("scenario.sav");
  ui.answers = {Answer::Yes};
  ui.saveFiles = {path};
  GetParam()(ctx);
  ASSERT_GE(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Quit Current Scenario and Save it?");
  EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(ui.messages[0].icon, Icon::Question);
  EXPECT_EQ(ui.dialogTitles, std::vector<std::string>{"Kordanth - Save Game as ..."});
  const std::string file = ReadWholeFile(path);
  EXPECT_EQ(testing::LineAt(file, 6), " 2  40 ");
  EXPECT_TRUE(testing::LineAt(file, 115).ends_with("-1 ")) << "scenario flag";
  EXPECT_FALSE(game.ScenarioMode);
}

// Nothing was placed while building: on the empty board no seat can take a
// turn, and the game ends as a stalled one rather than naming a winner.
TEST_P(LeavingScenario, NoPlaysTheBuiltBoardWithoutSaving) {
  StartBuilding();
  ui.answers = {Answer::No};
  EXPECT_EQ(GetParam()(ctx), LoopStatus::Stalled);
  EXPECT_TRUE(ui.dialogTitles.empty());
  EXPECT_FALSE(game.ScenarioMode);
  EXPECT_EQ(game.Round, 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "No seat left in play can attack: the game ends here.");
  EXPECT_FALSE(GameUnderWay(game));
}

TEST_P(LeavingScenario, CancelOrACancelledSaveDialogKeepsBuilding) {
  StartBuilding();
  const std::string before = Snapshot(game);
  ui.answers = {Answer::Cancel};
  GetParam()(ctx);
  EXPECT_EQ(Snapshot(game), before);
  ui.answers = {Answer::Yes}; // and no file chosen
  GetParam()(ctx);
  EXPECT_EQ(Snapshot(game), before);
  EXPECT_EQ(ui.dialogTitles.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(GameCommands, LeavingScenario,
                         ::testing::Values(&SaveGameCommand, &CreateScenarioCommand),
                         [](const auto &info) {
                           return info.param == &SaveGameCommand ? "SaveGame" : "CreateScenario";
                         });

TEST_F(GameCommands, BuildingLoadScenarioKeepsBuildingOnTheFilesBoard) {
  StartBuilding();
  ui.openFiles = {TwoHumansFile("other.sav")};
  EXPECT_EQ(LoadScenarioCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_TRUE(game.ScenarioMode);
  ExpectBoardOf(dir.File("other.sav"));
}

TEST_F(GameCommands, BuildingLoadGamePlaysTheFile) {
  StartBuilding();
  ui.openFiles = {TwoHumansFile("other.sav", true)};
  EXPECT_EQ(LoadGameCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_FALSE(game.ScenarioMode);
  ExpectBoardOf(dir.File("other.sav"));
}

// A file saved before any game, by Load Game or Load Scenario: the state
// comes back as it was saved, and no game is played nor scenario built on
// the placeholder board.
TEST_F(GameCommands, AFileSavedBeforeAnyGameComesBackWithNoGame) {
  const testing::TableGame before(5);
  const std::string path = dir.File("before.sav");
  ASSERT_EQ(SaveGameFile(path, before.game, before.gen), std::nullopt);
  for (LoopStatus (*load)(Context &) : {&LoadGameCommand, &LoadScenarioCommand}) {
    SetUp(); // a game under way, as before the first load
    ui.openFiles = {path};
    EXPECT_EQ(load(ctx), LoopStatus::NotRunning);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.Count("ChooseSeats"), 0);
    EXPECT_EQ(SavedGameText(game), ReadWholeFile(path));
    EXPECT_FALSE(game.Loop.Running);
    EXPECT_FALSE(game.ScenarioMode);
    EXPECT_EQ(PlayRounds(ctx), LoopStatus::NotRunning);
  }
}

TEST_F(GameCommands, ACancelledFileDialogDoesNothing) {
  const std::string before = Snapshot(game);
  EXPECT_EQ(LoadGameCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(LoadScenarioCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(SaveGameCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(Snapshot(game), before);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.dialogTitles.size(), 3u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

// The loads want a name of more than 3 characters, the save more than 2.
TEST_F(GameCommands, FileLookupWantsAnOrdinaryFileWithANameLongEnough) {
  WriteWholeFile(dir.File("a.b"), SavedGameText(game));
  WriteWholeFile(dir.File("real.sav"), SavedGameText(game));
  WriteWholeFile(dir.File(".hidden.sav"), SavedGameText(game));
  std::filesystem::create_directory(dir.File("folder.sav"));
  const std::string before = Snapshot(game);
  for (const char *name : {"missing.sav", "a.b", ".hidden.sav", "folder.sav", "*.sav"}) {
    ui.messages.clear();
    ui.openFiles = {dir.File(name)};
    LoadGameCommand(ctx);
    ASSERT_EQ(ui.messages.size(), 1u) << name;
    EXPECT_EQ(ui.messages[0].text, "File not Found !");
    EXPECT_EQ(ui.messages[0].icon, Icon::Critical);
    EXPECT_EQ(ui.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(ui.messages[0].caption, "Kordanth");
  }
  ui.openFiles = {dir.File("a.b")};
  LoadScenarioCommand(ctx);
  EXPECT_EQ(ui.messages.back().text, "File not Found !");
  EXPECT_EQ(Snapshot(game), before);

  ui.messages.clear();
  ui.saveFiles = {dir.File("a.b")};
  ui.answers = {Answer::Yes};
  SaveGameCommand(ctx);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Overwrite File ?");
  EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].icon, Icon::Question);
  EXPECT_EQ(ReadWholeFile(dir.File("a.b")), ExactSavedGameText(game, table.gen));
}

TEST_F(GameCommands, OverwriteNoShowsTheSaveDialogAgain) {
  const std::string kept = dir.File("kept.sav");
  WriteWholeFile(kept, "precious");
  ui.saveFiles = {kept, dir.File("new.sav")};
  ui.answers = {Answer::No};
  SaveGameCommand(ctx);
  EXPECT_EQ(ui.dialogTitles.size(), 2u);
  EXPECT_EQ(ReadWholeFile(kept), "precious");
  EXPECT_EQ(ReadWholeFile(dir.File("new.sav")), ExactSavedGameText(game, table.gen));
  EXPECT_EQ(testing::LineAt(SavedGameText(game), 113).substr(0, 3), " 0 "); // the human's turn
}

// Overwriting a saved game when the disk fills up halfway through.
TEST_F(GameCommands, AFailedSaveIsShownAndKeepsTheOldFile) {
  const std::string kept = dir.File("kept.sav");
  WriteWholeFile(kept, "precious");
  ui.saveFiles = {kept};
  ui.answers = {Answer::Yes};
  {
    const testing::FileSizeLimit limit(100);
    SaveGameCommand(ctx);
  }
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Overwrite File ?");
  EXPECT_NE(ui.messages[1].text.find(kept), std::string::npos) << ui.messages[1].text;
  EXPECT_EQ(ui.messages[1].icon, Icon::Critical);
  EXPECT_EQ(ui.messages[1].buttons, Buttons::Ok);
  EXPECT_EQ(ui.messages[1].caption, "Kordanth");
  EXPECT_EQ(ReadWholeFile(kept), "precious");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A save to where no file can be: the failure is shown.
TEST_F(GameCommands, ASaveIntoAMissingFolderIsShown) {
  ui.saveFiles = {dir.File("no folder/game.sav")};
  SaveGameCommand(ctx);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("no folder/game.sav"), std::string::npos);
  EXPECT_EQ(ui.messages[0].icon, Icon::Critical);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

// A refused file is shown, and the game that was running goes on untouched:
// while playing and while building, through both loads.
class RefusedLoad : public GameCommands,
                    public ::testing::WithParamInterface<testing::DamagedSave> {};

TEST_P(RefusedLoad, LeavesTheRunningGameByteForByte) {
  const std::string path =
      testing::WriteDamagedSave(dir, GetParam().name, SavedGameText(testing::BusyGame()));
  for (bool building : {false, true}) {
    if (building)
      StartBuilding();
    for (LeaveCommand load : {&LoadGameCommand, &LoadScenarioCommand}) {
      const std::string before = Snapshot(game);
      ui.messages.clear();
      ui.calls.clear();
      ui.openFiles = {path};
      EXPECT_EQ(load(ctx), LoopStatus::HumanTurn);
      ASSERT_EQ(ui.messages.size(), 1u);
      // A folder is no file to the lookup before the reader.
      const std::string expected =
          GetParam().name == "Directory" ? "File not Found !" : GetParam().expected;
      EXPECT_NE(ui.messages[0].text.find(expected), std::string::npos) << ui.messages[0].text;
      EXPECT_EQ(ui.messages[0].icon, Icon::Critical);
      EXPECT_EQ(ui.messages[0].buttons, Buttons::Ok);
      EXPECT_EQ(ui.messages[0].caption, "Kordanth");
      EXPECT_EQ(Snapshot(game), before);
      EXPECT_EQ(ui.calls.size(), 1u); // the message and nothing else
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GameCommands, RefusedLoad, ::testing::ValuesIn(testing::DamagedSaves()),
                         [](const auto &info) { return info.param.name; });

// Saved during a human turn by a program that writes no exact-game block:
// whichever seat plays first after the load gets no new armies, once.
TEST_F(GameCommands, LoadGameOfAHumanTurnGivesTheFirstSeatNoNewArmiesOnce) {
  Game saved = game;
  for (int s = 0; s < kSeats; ++s)
    saved.Players[s].PType = s < 3 ? PlayerType::Human : PlayerType::None;
  const std::string path = dir.File("turn.sav");
  WriteWholeFile(path, SavedGameText(saved));
  ASSERT_EQ(testing::LineAt(ReadWholeFile(path), 113).substr(0, 3), " 0 ");

  ui.openFiles = {path};
  ASSERT_EQ(LoadGameCommand(ctx), LoopStatus::HumanTurn);
  const int first = game.CurrentPlayer;
  EXPECT_EQ(game.TurnOrder[0], first);
  EXPECT_EQ(game.Players[first].Pool, 0);
  EXPECT_FALSE(game.Players[0].ResumeTurn);
  game.CurrentPlayer = -1;
  ASSERT_EQ(PlayRounds(ctx), LoopStatus::HumanTurn);
  EXPECT_NE(game.CurrentPlayer, first);
  EXPECT_GE(game.Players[game.CurrentPlayer].Pool, 3);
}

// Our own save goes on exactly where it was saved: the human turn waits again
// as it stood and is shown so, and the same choices bring the same dice.
TEST_F(GameCommands, LoadGameOfOurSaveGoesOnWhereItWasSaved) {
  int own = 0;
  while (game.Countries[static_cast<std::size_t>(own)].Owner != 0)
    ++own;
  CountryMouseUp(ctx, own, MouseButton::Left); // one army placed, the country selected
  ASSERT_GT(game.Players[0].Pool, 0);
  const std::string path = dir.File("turn.sav");
  ui.saveFiles = {path};
  SaveGameCommand(ctx);
  const std::string saved = ExactSavedGameText(game, table.gen);
  ASSERT_EQ(ReadWholeFile(path), saved);
  const auto playOn = [&] {
    SelectStep(ctx, 50);
    CountryMouseUp(ctx, own, MouseButton::Left);
    EndTurnAction(ctx);
    EXPECT_EQ(PlayRounds(ctx), LoopStatus::HumanTurn);
    return ExactSavedGameText(game, table.gen);
  };
  const std::string after = playOn();
  ASSERT_NE(after, saved);

  ui.calls.clear();
  ui.openFiles = {path};
  ASSERT_EQ(LoadGameCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(ExactSavedGameText(game, table.gen), saved);
  EXPECT_EQ(game.Players[0].ResumeTurn, false) << "the turn keeps its armies, none come again";
  for (const std::string call :
       {"SetEndButton End Turn 1", "UpdateCardsLabel 0", "UpdateStats 0", "UpdateFightStyle 0"}) {
    EXPECT_EQ(ui.Count(call), 1) << call;
  }
  EXPECT_EQ(ui.calls.back(), "UpdateAllocation 0");
  EXPECT_EQ(ui.Count("SetCountryFrame " + std::to_string(own) + " on"), 1);
  EXPECT_EQ(playOn(), after);
}

// Load Scenario opens the board of our save for building, as of any file.
TEST_F(GameCommands, LoadScenarioOfOurSaveBuildsOnItsBoard) {
  const std::string path = dir.File("game.sav");
  ASSERT_EQ(SaveGameFile(path, game, table.gen), std::nullopt);
  ui.openFiles = {path};
  EXPECT_EQ(LoadScenarioCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_TRUE(game.ScenarioMode);
  ExpectBoardOf(path);
  EXPECT_EQ(game.Players[game.CurrentPlayer].Pool, 999);
}

TEST_F(GameCommands, AScenarioFileSetsNoResumeTurn) {
  Game saved = game;
  saved.Players[1].PType = PlayerType::Human;
  saved.Players[2].PType = PlayerType::Human;
  saved.ScenarioMode = true;
  const std::string path = dir.File("scenario.sav");
  ASSERT_EQ(SaveGameFile(path, saved, table.gen), std::nullopt);
  ui.openFiles = {path};
  ASSERT_EQ(LoadGameCommand(ctx), LoopStatus::HumanTurn);
  EXPECT_GE(game.Players[game.CurrentPlayer].Pool, 3);
}

} // namespace
} // namespace kordanth
