/*
 * Tests EndTurnOnTime, which ends a waiting human turn when its time is up. A claim, start army or
 * remaining pool is played where the Hard computer would play it, an attack or move under way
 * stops, the selection and target are cleared, and the loop can carry on. The helpers find own
 * countries with suitable neighbours and click to place pools. They also compute, on a copy of the
 * game, the board the Hard placement would give.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "computer/computer_turn.h"
#include "computer/evaluation.h"
#include "model/board.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "play/turn_on_time.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;
using testing::CountOwned;
using testing::TableGame;

const Country &CountryOf(const Game &game, int c) {
  return game.Countries[static_cast<std::size_t>(c)];
}

// An own country with a neighbour that passes the test; -1 for none.
std::pair<int, int> OwnWithNeighbour(const Game &game, int seat,
                                     const std::function<bool(int owner)> &neighbourOwner) {
  for (int c = 0; c < kCountries; ++c) {
    if (CountryOf(game, c).Owner != seat)
      continue;
    for (int n : CountryOf(game, c).Borders) {
      // Negative entries in Borders are skipped.
      if (n >= 0 && neighbourOwner(CountryOf(game, n).Owner))
        return {c, n};
    }
  }
  return {-1, -1};
}

// Clicks c until the seat's pool is placed.
void PlaceAllOn(Context &ctx, int seat, int c) {
  // The loop stops only when the pool is empty, so c must be a country the seat owns, or the loop
  // never ends.
  while (ctx.game.Players[seat].Pool > 0)
    CountryMouseUp(ctx, c, MouseButton::Left);
}

std::array<int, kCountries> ArmiesOnBoard(const Game &game) {
  std::array<int, kCountries> armies{};
  for (int c = 0; c < kCountries; ++c)
    armies[static_cast<std::size_t>(c)] = CountryOf(game, c).Armies;
  return armies;
}

// The board once the Hard player has placed the seat's pool on it.
std::array<int, kCountries> AsHardPlaces(const Game &game, int seat) {
  // The copy, with its own recorder and a seed-1 generator, keeps the real game unchanged.
  // EvaluateMap runs on the copy before the pool is placed.
  Game copy = game;
  testing::RecordingFrontEnd ui;
  Generator gen(1);
  Context ctx{copy, ui, gen};
  EvaluateMap(copy, seat);
  std::array<int, kCountries> placed{};
  PlacePool(ctx, seat, ContinentScores(copy, seat), placed);
  return ArmiesOnBoard(copy);
}

enum class Stage { Claim, StartArmy, Placing, Attacking };

// Where the player stands when the time runs out.
struct TimeOutCase {
  const char *name;
  Stage stage;
  // What the player did in the turn so far (seat, its context).
  std::function<void(Context &, int seat)> before;
};

// Six rows stop the human turn at different stages. For each row, the time-out must end the turn,
// place only what the Hard player would place, and leave the seat's army total matching the board.
TEST(EndTurnOnTime, EndsEveryKindOfTurnAndTheGameGoesOn) {
  const TimeOutCase cases[] = {
      {"a claim", Stage::Claim, {}},
      {"a start army", Stage::StartArmy, {}},
      {"a pool not touched", Stage::Placing, {}},
      {"a pool partly placed, a country selected", Stage::Placing,
       [](Context &ctx, int seat) {
         const int own = OwnWithNeighbour(ctx.game, seat, [](int) { return true; }).first;
         CountryMouseUp(ctx, own, MouseButton::Left);
         ASSERT_GT(ctx.game.Players[seat].Pool, 0);
         ASSERT_EQ(ctx.game.Players[seat].Selected, own);
       }},
      {"attacking, a country selected", Stage::Attacking,
       [](Context &ctx, int seat) {
         const auto [own, enemy] =
             OwnWithNeighbour(ctx.game, seat, [seat](int owner) { return owner != seat; });
         PlaceAllOn(ctx, seat, own);
         ASSERT_EQ(ctx.game.Players[seat].Selected, own);
       }},
      {"after a conquest, armies left to move in", Stage::Attacking,
       [](Context &ctx, int seat) {
         Game &game = ctx.game;
         const auto [own, enemy] =
             OwnWithNeighbour(game, seat, [seat](int owner) { return owner != seat; });
         PlaceAllOn(ctx, seat, own);
         PlaceArmies(game, own, 40);
         game.Players[seat].Armies += 40;
         // FightTillDeath, with 40 more armies on own, lets the single click on the enemy take the
         // country, as the assertions check.
         game.FightTillDeath = true;
         CountryMouseUp(ctx, enemy, MouseButton::Left);
         ASSERT_EQ(CountryOf(game, enemy).Owner, seat);
         ASSERT_EQ(game.Players[seat].Target, enemy);
         ASSERT_GT(CountryOf(game, own).Armies, 1) << "armies are left to move in";
       }},
      {"the free move under way", Stage::Attacking,
       [](Context &ctx, int seat) {
         Game &game = ctx.game;
         const auto [own, friendly] =
             OwnWithNeighbour(game, seat, [seat](int owner) { return owner == seat; });
         ASSERT_GE(own, 0);
         PlaceAllOn(ctx, seat, own);
         PlaceArmies(game, own, 10);
         game.Players[seat].Armies += 10;
         // The hint is cleared, and a Yes answer is queued for the question the click on the
         // friendly neighbour raises, so that the free move starts.
         ctx.ui.ShowHint("");
         auto &ui = static_cast<testing::RecordingFrontEnd &>(ctx.ui);
         ui.answers.push_back(Answer::Yes);
         CountryMouseUp(ctx, friendly, MouseButton::Left);
         ASSERT_EQ(game.Players[seat].FreeMove, friendly);
         ASSERT_TRUE(HumanTurnRunning(game)) << "more armies may follow in the free move";
       }},
  };
  for (const TimeOutCase &row : cases) {
    SCOPED_TRACE(row.name);
    TableGame table(7);
    Game &game = table.game;
    // Claim rows start without random setup, so the turn is a claim. StartArmy rows fortify at
    // start, so the turn places one start army.
    game.RandomSetup = row.stage != Stage::Claim;
    game.FortifyAtStart = row.stage == Stage::StartArmy;
    table.Start({kHuman, kHard, kHard});
    ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
    const int seat = game.CurrentPlayer;
    Player &player = game.Players[seat];
    if (row.before)
      row.before(table.ctx, seat);
    // A fatal assertion inside before returns only from that lambda, so it is checked here to stop
    // the test.
    if (::testing::Test::HasFatalFailure())
      return;
    ASSERT_TRUE(HumanTurnRunning(game));

    // The game, the Hard claim choice and the Hard placement are all captured just before the
    // time-out, for comparison afterwards.
    const Game before = game;
    const int claim = ClaimChoice(game);
    const std::array<int, kCountries> hardBoard = AsHardPlaces(game, seat);
    table.ui.hints.clear();
    EXPECT_TRUE(EndTurnOnTime(table.ctx));

    EXPECT_TRUE(HumanTurnEnded(game)) << "the loop finishes the turn on its next call";
    EXPECT_EQ(player.Pool, 0);
    EXPECT_EQ(player.Selected, -1);
    EXPECT_EQ(player.Target, -1);
    for (const std::string &hint : table.ui.hints)
      EXPECT_EQ(hint, "") << "ending on time is refused nowhere";
    const testing::BoardTotals owned = CountOwned(game, seat);
    EXPECT_EQ(owned.armies, player.Armies) << "the seat's armies match the board";
    switch (row.stage) {
    case Stage::Claim:
      EXPECT_EQ(CountryOf(game, claim).Owner, seat) << "claimed where the Hard player claims";
      EXPECT_EQ(owned.countries, 1);
      break;
    case Stage::StartArmy:
      EXPECT_EQ(player.StartArmiesLeft, before.Players[seat].StartArmiesLeft - 1);
      EXPECT_EQ(ArmiesOnBoard(game), hardBoard) << "the army went where the Hard player puts it";
      break;
    case Stage::Placing:
      EXPECT_EQ(ArmiesOnBoard(game), hardBoard) << "the pool went where the Hard player puts it";
      break;
    case Stage::Attacking:
      EXPECT_EQ(ArmiesOnBoard(game), ArmiesOnBoard(before)) << "nothing more is fought or moved";
      break;
    }

    const int turnsBefore = game.Loop.TurnsPlayed;
    const LoopStatus status = PlayRounds(table.ctx, {.maxRounds = 50});
    EXPECT_GT(game.Loop.TurnsPlayed, turnsBefore) << "the loop went on";
    // If the loop comes back to the human seat within 50 rounds, that turn must end on time too.
    if (status == LoopStatus::HumanTurn) {
      EXPECT_EQ(game.CurrentPlayer, seat);
      EXPECT_TRUE(EndTurnOnTime(table.ctx)) << "the next turn ends on time too";
    }
  }
}

// EndTurnOnTime returns false and changes nothing once the turn has been ended by End Turn, and
// also in a game with computers only.
TEST(EndTurnOnTime, DoesNothingWithoutAHumanTurnRunning) {
  TableGame table(3);
  table.Start({kHuman, kHard});
  Game &game = table.game;
  ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  EndTurnAction(table.ctx); // the pool is not placed: refused, the turn runs on
  ASSERT_TRUE(HumanTurnRunning(game));
  PlaceAllOn(table.ctx, game.CurrentPlayer,
             OwnWithNeighbour(game, game.CurrentPlayer, [](int) { return true; }).first);
  EndTurnAction(table.ctx);
  ASSERT_TRUE(HumanTurnEnded(game));
  const std::array<int, kCountries> board = ArmiesOnBoard(game);
  EXPECT_FALSE(EndTurnOnTime(table.ctx)) << "the turn has ended already";
  EXPECT_EQ(ArmiesOnBoard(game), board);

  TableGame computersOnly(3);
  computersOnly.Start({kHard, kHard});
  EXPECT_FALSE(EndTurnOnTime(computersOnly.ctx));
}

} // namespace
} // namespace kordanth
