/*
 * Checks that typed characters map to commands through CommandForKey and that RunOptionCommand
 * applies them to a Context built from a Game, a RecordingFrontEnd and a Generator. Each test
 * reads the outcome from the game fields and the recorded front-end calls. Option keys change a
 * game or seat setting and ask the menus to sync. Save, load, new game and exit are refused and
 * touch no UI. Style keys typed between turns, or while computer turns run, move only the check
 * marks.
 */
#include "play/commands.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/recording_front_end.h"

namespace kordanth {
namespace {

using testing::RecordingFrontEnd;

// A key and a check on the game; the check must fail before the key and hold after it, so each
// case shows a real change.
struct KeyCase {
  char32_t key;
  std::function<bool(const Game &)> effect; // holds after the key, not before
};

// Each key in both cases runs its command; the effect is read from the game,
// starting from a fresh game whose values differ from every key's result.
TEST(KeyTable, EveryOptionKeyActsInUpperAndLowerCase) {
  const std::vector<KeyCase> cases{
      {U'2', [](const Game &g) { return g.TransportStep == 2; }},
      {U'3', [](const Game &g) { return g.TransportStep == 5; }},
      {U'4', [](const Game &g) { return g.TransportStep == 10; }},
      {U'5', [](const Game &g) { return g.TransportStep == 50; }},
      {U'Q', [](const Game &g) { return g.Players[0].AttackStyle == AttackStyle::Agressive; }},
      {U'A', [](const Game &g) { return g.Players[0].AttackStyle == AttackStyle::Medium; }},
      {U'Z', [](const Game &g) { return g.Players[0].AttackStyle == AttackStyle::Safe; }},
      {U'S', [](const Game &g) { return g.Players[0].DefenceStyle == DefenceStyle::Risky; }},
      {U'X', [](const Game &g) { return g.Players[0].DefenceStyle == DefenceStyle::Safe; }},
      {U'D', [](const Game &g) { return g.FightTillDeath; }},
      {U'F', [](const Game &g) { return !g.Players[0].TradeLate; }},
      {U'V', [](const Game &g) { return g.Players[0].TradeLate; }},
      {U'L', [](const Game &g) { return !g.DisplayLog; }},
      {U'K', [](const Game &g) { return !g.QuickEnding; }},
  };
  for (const KeyCase &c : cases) {
    // The lower case comes from the offset to 'A', so 'Q' gives 'q'. Digits sit below 'A' and are
    // kept as they are, so each digit is simply tested twice.
    const char32_t lower = c.key >= U'A' ? static_cast<char32_t>(c.key - U'A' + U'a') : c.key;
    for (char32_t typed : {c.key, lower}) {
      SCOPED_TRACE(static_cast<char>(typed));
      Game game;
      game.CurrentPlayer = 0;
      // Start away from every key's result.
      game.Players[0].AttackStyle = c.key == U'Q' ? AttackStyle::Safe : AttackStyle::Agressive;
      game.Players[0].DefenceStyle = c.key == U'S' ? DefenceStyle::Safe : DefenceStyle::Risky;
      game.Players[0].TradeLate = c.key == U'F';
      RecordingFrontEnd ui;
      Generator gen{1};
      Context ctx{game, ui, gen};
      // Guards the test itself: if the fresh game already met the effect, a passing check after
      // the command would prove nothing.
      ASSERT_FALSE(c.effect(game));
      const std::optional<Command> command = CommandForKey(typed);
      ASSERT_TRUE(command.has_value());
      EXPECT_TRUE(RunOptionCommand(ctx, *command));
      EXPECT_TRUE(c.effect(game));
      EXPECT_GE(ui.Count("SyncMenus"), 1) << "the check marks follow";
    }
  }
}

TEST(KeyTable, TheDigitsThreeToFiveSelectStepsAndShowThem) {
  Game game;
  RecordingFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};
  // '3' sets step 5 and the front end is told the label "5".
  RunOptionCommand(ctx, *CommandForKey(U'3'));
  EXPECT_EQ(game.TransportStep, 5);
  EXPECT_EQ(ui.stepLabel, "5");
  // '1' has no entry in the option table above, yet it still maps to a command that sets step 1.
  RunOptionCommand(ctx, *CommandForKey(U'1'));
  EXPECT_EQ(game.TransportStep, 1);
}

TEST(KeyTable, GameCommandsAreLeftToTheWindow) {
  struct Case {
    char32_t key;
    Command command;
  };
  // U'\x1b' is Escape, mapped to Exit; none of these four run as options.
  for (const Case &c : {Case{U'g', Command::SaveGame}, Case{U'O', Command::LoadGame},
                        Case{U'n', Command::NewGame}, Case{U'\x1b', Command::Exit}}) {
    SCOPED_TRACE(static_cast<char>(c.key));
    ASSERT_EQ(CommandForKey(c.key), c.command);
    Game game;
    RecordingFrontEnd ui;
    Generator gen{1};
    Context ctx{game, ui, gen};
    // The command returns false and records no UI call at all.
    EXPECT_FALSE(RunOptionCommand(ctx, c.command));
    EXPECT_TRUE(ui.calls.empty());
  }
}

TEST(KeyTable, OtherCharactersDoNothing) {
  // Neighbours of the mapped keys and non-ASCII letters give no command. The failure message
  // prints the code as unsigned, since a char cast would lose non-ASCII values.
  for (char32_t typed : {U'0', U'6', U'b', U'W', U' ', U'\r', U'\u00E4', U'\u0151'}) {
    EXPECT_FALSE(CommandForKey(typed).has_value()) << static_cast<unsigned>(typed);
  }
}

TEST(KeyTable, TogglingFightTillDeathTwiceLeavesItOffAndTheLabelEmpty) {
  Game game;
  RecordingFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};
  // The first toggle turns the fight on and sets the label "Until Death!"; the second turns it off
  // and clears the label.
  RunOptionCommand(ctx, Command::FightTillDeath);
  EXPECT_EQ(ui.fightType, "Until Death!");
  RunOptionCommand(ctx, Command::FightTillDeath);
  EXPECT_FALSE(game.FightTillDeath);
  EXPECT_EQ(ui.fightType, "");
}

TEST(KeyTable, StyleCommandsBetweenTurnsChangeNoSeat) {
  Game game;
  game.CurrentPlayer = -1;
  RecordingFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};
  // CurrentPlayer -1 addresses no seat, so every seat keeps the default Agressive and only
  // CheckedAttack records the choice.
  RunOptionCommand(ctx, Command::AttackSafe);
  for (int s = 0; s < kSeats; ++s)
    EXPECT_EQ(game.Players[s].AttackStyle, AttackStyle::Agressive);
  EXPECT_EQ(game.CheckedAttack, AttackStyle::Safe) << "the check mark still follows the choice";
}

// Between computer turns CurrentPlayer still names the last human seat (or,
// before any human turn, seat 0); a style key typed then is the window's
// choice only and must not change how a computer seat plays.
TEST(StyleKeys, BetweenComputerTurnsChangeNoSeat) {
  Game game;
  RecordingFrontEnd ui;
  Generator gen(1);
  Context ctx{game, ui, gen};
  game.Loop.Running = true; // computer turns are being played: no human turn waits
  game.CurrentPlayer = 0;
  // Each command still reports success, though it changes only the Checked fields.
  for (Command command : {Command::AttackSafe, Command::DefenceSafe, Command::TradeLater})
    ASSERT_TRUE(RunOptionCommand(ctx, command));
  EXPECT_EQ(game.Players[0].AttackStyle, AttackStyle::Agressive);
  EXPECT_EQ(game.Players[0].DefenceStyle, DefenceStyle::Risky);
  EXPECT_FALSE(game.Players[0].TradeLate);
  EXPECT_EQ(game.CheckedAttack, AttackStyle::Safe);
  EXPECT_EQ(game.CheckedDefence, DefenceStyle::Safe);
  EXPECT_TRUE(game.CheckedTradeLate);

  game.Loop.WaitingSeat = 0; // seat 0's human turn: the keys are its own
  // With WaitingSeat naming seat 0, the same command now reaches that seat's style.
  ASSERT_TRUE(RunOptionCommand(ctx, Command::AttackSafe));
  EXPECT_EQ(game.Players[0].AttackStyle, AttackStyle::Safe);
}

} // namespace
} // namespace kordanth
