#include <gtest/gtest.h>

#include <functional>

#include "model/board.h"
#include "play/game_commands.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "rules/reinforcements.h"
#include "storage/saved_game.h"
#include "support/sample_games.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;

// Why the file of game is refused, or "" when it is read.
std::string Refusal(const Game &game) {
  const SavedGameReading reading = ParseSavedGame(SavedGameText(game), testing::FreshGame());
  const auto *refusal = std::get_if<std::string>(&reading);
  return refusal ? *refusal : "";
}

struct Board {
  const char *name;
  std::function<void(Game &)> change; // applied to FreshGame: seats 1..3 own 14 countries each
  std::string refusal;                // "" when the file must be read
};

void EveryCountry(Game &game, int owner, int armies) {
  for (int c = 0; c < kCountries; ++c) {
    PutCountry(game, c, owner, armies);
  }
}

TEST(SavedGameChecks, RefuseGamesTheRoundLoopCouldNotGoOnFromAndNothingElse) {
  const std::vector<Board> boards = {
      {"country of an empty seat", [](Game &g) { g.Players[2].PType = PlayerType::None; },
       "line 3: country 3 is owned by seat 3, whose player type is 0 (none)"},
      {"every country of an empty seat, in a scenario",
       [](Game &g) {
         EveryCountry(g, 5, 3);
         g.ScenarioMode = true;
       },
       "line 1: country 1 is owned by seat 6, whose player type is 0 (none)"},
      {"every owned country empty",
       [](Game &g) {
         for (int c = 0; c < kCountries; ++c)
           SetArmies(g, c, 0);
       },
       "line 1: country 1, owned by seat 1, holds no army, nor does any other country"},
      {"every owned country empty, the claims done",
       [](Game &g) {
         g.Phase = GamePhase::Claim;
         for (int c = 0; c < kCountries; ++c)
           SetArmies(g, c, 0);
       },
       "line 1: country 1, owned by seat 1, holds no army, nor does any other country"},
      {"every country unowned in the main phase", [](Game &g) { EveryCountry(g, kNobody, 0); },
       "lines 1 to 42: no seat in play owns a country"},
      {"start armies beyond any start", [](Game &g) { g.Players[1].StartArmiesLeft = 32767; },
       "line 61: \"32767\", the start armies left of seat 2, must be 0 to 25 for a seat in play"},
      {"one start army more than two seats get", [](Game &g) { g.Players[0].StartArmiesLeft = 26; },
       "line 51: \"26\", the start armies left of seat 1, must be 0 to 25"},
      {"negative start armies", [](Game &g) { g.Players[2].StartArmiesLeft = -1; },
       "line 71: \"-1\", the start armies left of seat 3, must be 0 to 25"},

      {"the fresh game", [](Game &) {}, ""},
      {"start armies an empty seat keeps", [](Game &g) { g.Players[6].StartArmiesLeft = 32767; },
       ""},
      {"start armies a seat in play kept from an earlier game",
       [](Game &g) { g.Players[1].StartArmiesLeft = 25; }, ""},
      {"one owned country without an army, as a scenario claim leaves it",
       [](Game &g) { SetArmies(g, 9, 0); }, ""},
      {"a claim phase whose claims hold no army yet",
       [](Game &g) {
         g.Phase = GamePhase::Claim;
         for (int c = 0; c < kCountries; ++c)
           SetArmies(g, c, 0);
         SetOwner(g, 0, kNobody);
       },
       ""},
      {"a claim phase with nothing claimed yet",
       [](Game &g) {
         EveryCountry(g, kNobody, 0);
         g.Phase = GamePhase::Claim;
       },
       ""},
      {"a claim phase half way",
       [](Game &g) {
         g.Phase = GamePhase::Claim;
         for (int c = 20; c < kCountries; ++c) {
           SetOwner(g, c, kNobody);
           SetArmies(g, c, 0);
         }
       },
       ""},
      {"an eliminated seat in play",
       [](Game &g) {
         for (int c = 0; c < kCountries; ++c)
           SetOwner(g, c, c % 2);
       },
       ""},
      {"a finished game, whatever it holds",
       [](Game &g) {
         EveryCountry(g, 1, 0);
         g.Players[1].StartArmiesLeft = 3;
       },
       ""},
      {"a scenario with an empty board",
       [](Game &g) {
         EveryCountry(g, kNobody, 0);
         g.ScenarioMode = true;
       },
       ""},
      {"a scenario with claimed countries that hold no army",
       [](Game &g) {
         SetArmies(g, 4, 0);
         g.ScenarioMode = true;
       },
       ""},
  };
  for (const Board &board : boards) {
    Game game = testing::FreshGame();
    board.change(game);
    const std::string refusal = Refusal(game);
    if (board.refusal.empty()) {
      EXPECT_EQ(refusal, "") << board.name;
    } else {
      EXPECT_EQ(refusal.rfind(board.refusal, 0), 0u) << board.name << ": " << refusal;
      EXPECT_EQ(refusal.find('\n'), std::string::npos) << board.name;
    }
  }
}

// Every state our own games pass through saves to a file that is read again:
// claiming, start fortifying, the main phase and the end, and a second game
// whose seats keep the start armies of the first.
TEST(SavedGameChecks, EveryTurnOfOurOwnGamesSavesToAFileThatIsRead) {
  struct Setup {
    bool randomSetup;
    bool fortify;
    std::initializer_list<PlayerType> seats;
  };
  const Setup setups[] = {
      {true, false, {kHard, kMedium, kDummy}},
      {true, true, {kHard, kNone, kHard}},
      {false, false, {kMedium, kHard, kDummy, kHard}}, // seats 2 and 4 keep 25 from the last
      {false, true, {kHard, kMedium, kHard, kMedium, kHard, kMedium, kDummy}},
      {true, false, {kNone, kHard, kHard, kMedium}},
      {false, false, {kHard, kHard}},
  };
  bool sawClaim = false, sawStartArmies = false, sawLeftOver = false, sawMain = false,
       sawEnd = false;
  testing::TableGame table(7);
  Game &game = table.game;
  for (const Setup &setup : setups) {
    game.RandomSetup = setup.randomSetup;
    game.FortifyAtStart = setup.fortify;
    table.Start(setup.seats);
    for (int turn = 0; turn < 400; ++turn) {
      const LoopStatus status = PlayRounds(table.ctx, {.maxTurns = 1});
      ASSERT_EQ(Refusal(game), "") << "turn " << turn;
      sawClaim |= game.Phase != GamePhase::Main;
      sawMain |= game.Phase == GamePhase::Main;
      for (int s = 0; s < kSeats; ++s) {
        const bool left = IsActive(game.Players[s].PType) && game.Players[s].StartArmiesLeft > 0;
        sawStartArmies |= left && setup.fortify && game.Phase == GamePhase::Main;
        sawLeftOver |= left && !setup.fortify && game.Phase == GamePhase::Main;
      }
      if (status == LoopStatus::GameOver) {
        sawEnd = true;
        break;
      }
    }
  }
  EXPECT_TRUE(sawClaim && sawStartArmies && sawLeftOver && sawMain && sawEnd)
      << sawClaim << sawStartArmies << sawLeftOver << sawMain << sawEnd;
}

// A scenario as the user builds it: a seat that has placed its whole pool
// claims one more country, which then holds no army. The file is read, and
// opens for editing again.
TEST(SavedGameChecks, AScenarioBoardAsBuiltByHandIsRead) {
  testing::TableGame table(3);
  table.ui.seatChoice =
      std::array<PlayerType, kSeats>{kHuman, kHard, kNone, kNone, kNone, kNone, kNone};
  ASSERT_EQ(CreateScenarioCommand(table.ctx), LoopStatus::HumanTurn);
  Game &game = table.game;
  EXPECT_EQ(Refusal(game), "") << "the empty board";
  game.TransportStep = 50;
  const int seat = game.CurrentPlayer;
  while (game.Players[seat].Pool > 0)
    CountryMouseUp(table.ctx, 0, MouseButton::Left);
  CountryMouseUp(table.ctx, 1, MouseButton::Left);
  ASSERT_EQ(game.Countries[1].Owner, seat);
  ASSERT_EQ(game.Countries[1].Armies, 0);
  EXPECT_EQ(Refusal(game), "");
}

} // namespace
} // namespace kordanth
