// The steps a turn reports must tell the whole turn: started from the board
// before it, they lead to the board after it, and each step's values are the
// ones its own rule gives.
#include <gtest/gtest.h>

#include <string>

#include "model/step_texts.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using testing::TableGame;

// Owner and armies of one country; the defaulted comparison lets two whole boards be compared with
// one EXPECT or ASSERT.
struct Place {
  int owner;
  int armies;
  bool operator==(const Place &) const = default;
};
using Board = std::array<Place, kCountries>;

// Snapshots every country's owner and armies in country order, so the board can be compared before
// and after a turn.
Board BoardOf(const Game &game) {
  Board board{};
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    board[static_cast<std::size_t>(c)] = {country.Owner, country.Armies};
  }
  return board;
}

// Takes an int country index so callers can pass step fields directly; it is only reached with a
// country that exists.
Place &At(Board &board, int country) { return board[static_cast<std::size_t>(country)]; }

// Checks one step against the board before it, then writes its values in.
void Follow(Board &board, const TurnStep &step, const std::string &where) {
  // Built before the switch because Placement compares against it and the To place is overwritten
  // with it at the end.
  const Place after{step.ToAfter.Owner, step.ToAfter.Armies};
  switch (step.Kind) {
  // Placement keeps the owner and adds step.Armies: Brazil with 4 armies and 3 placed must show 7
  // after.
  case StepKind::Placement:
    EXPECT_EQ(after, (Place{At(board, step.To).owner, At(board, step.To).armies + step.Armies}))
        << where;
    break;
  case StepKind::Exchange: {
    // The armies lost in all equal the smaller dice count: 3 attack dice against 2 defence dice
    // lose exactly 2, split 1 and 1, 2 and 0, or 0 and 2.
    const int fought = std::min(step.Dice.AttackDice, step.Dice.DefenceDice);
    EXPECT_EQ(step.AttackerLost + step.DefenderLost, fought) << where;
    // The attacking country stays the seat's whatever the dice give.
    EXPECT_EQ(step.FromAfter.Owner, step.Seat) << where;
    // A target now owned by the step's seat was taken in this exchange, so its after armies came
    // out of the attacking country: from 6 armies losing 1, the two after values must sum to 5.
    if (step.ToAfter.Owner == step.Seat) {
      // Taken: the armies that moved in left the attacking country.
      EXPECT_EQ(step.FromAfter.Armies + step.ToAfter.Armies,
                At(board, step.From).armies - step.AttackerLost)
          << where;
    } else {
      // Neither side moved, so each country only loses its own losses.
      EXPECT_EQ(step.FromAfter.Armies, At(board, step.From).armies - step.AttackerLost) << where;
      EXPECT_EQ(step.ToAfter.Armies, At(board, step.To).armies - step.DefenderLost) << where;
    }
    break;
  }
  // A conquest hands the target to the seat with exactly step.Armies, then falls through so the
  // Move check also holds for it.
  case StepKind::Conquest:
    EXPECT_EQ(step.ToAfter.Owner, step.Seat) << where;
    EXPECT_EQ(step.Armies, step.ToAfter.Armies) << where;
    [[fallthrough]];
  // Armies only shift between the two countries: 5 and 2 before, moving 2, gives 3 and 4.
  case StepKind::Move:
    EXPECT_EQ(step.FromAfter.Armies + step.ToAfter.Armies,
              At(board, step.From).armies + At(board, step.To).armies)
        << where;
    break;
  // A trade touches no country, so only its positive army count is checked.
  case StepKind::Trade:
    EXPECT_GT(step.Armies, 0) << where;
    break;
  }
  // Writing the after values in lets the next step of the same turn be checked against this one's
  // result; a negative From or To, as a placement or trade carries, means no country.
  if (step.From >= 0)
    At(board, step.From) = {step.FromAfter.Owner, step.FromAfter.Armies};
  if (step.To >= 0)
    At(board, step.To) = after;
}

// Six seeds, four computer seats each, up to 400 turns per seed or until the loop stops running.
TEST(TurnSteps, FromTheBoardBeforeEveryComputerTurnTheStepsLeadToTheBoardAfterIt) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    TableGame table(seed);
    table.Start({PlayerType::Hard, PlayerType::Medium, PlayerType::Hard, PlayerType::Medium});
    Game &game = table.game;
    // One counter per step kind, indexed by its enum value, reset for every seed.
    int kinds[5] = {};
    for (int turn = 0; turn < 400 && game.Loop.Running; ++turn) {
      // Read before the turn, since the turn itself can move the game into the main phase.
      const bool mainPhase = game.Phase == GamePhase::Main;
      Board board = BoardOf(game);
      // Cleared so only this turn's steps are followed against this turn's board.
      table.ui.steps.clear();
      PlayRounds(table.ctx, {.maxTurns = 1});
      const std::string where = "seed " + std::to_string(seed) + ", turn " + std::to_string(turn);
      for (const TurnStep &step : table.ui.steps) {
        ++kinds[static_cast<int>(step.Kind)];
        Follow(board, step, where);
      }
      // Claims and start armies report nothing; the main phase tells all.
      if (mainPhase) {
        // Only turns that began in the main phase must reproduce the final board exactly.
        ASSERT_EQ(board, BoardOf(game)) << where;
      }
    }
    // Every kind of step must show up at least once within each seed.
    for (const int seen : kinds)
      EXPECT_GT(seen, 0) << "seed " << seed;
  }
}

TEST(TurnSteps, AQuietFrontEndGetsTheSameGame) {
  // The steps are only told: a front end that keeps them plays the same game
  // as the silent one.
  TableGame kept(3);
  // The silent game and generator are copied from the recording table after Start, so both play
  // from the same position and the same random state.
  Game silentGame;
  SilentFrontEnd silent;
  kept.Start({PlayerType::Hard, PlayerType::Hard, PlayerType::Medium});
  Generator silentGen(3);
  silentGame = kept.game;
  silentGen = kept.gen;
  // This context is built without a planner argument.
  Context quiet{silentGame, silent, silentGen};
  PlayRounds(kept.ctx, {.maxRounds = 30});
  PlayRounds(quiet, {.maxRounds = 30});
  EXPECT_FALSE(kept.ui.steps.empty());
  EXPECT_EQ(BoardOf(kept.game), BoardOf(silentGame));
  // Matching next draws show both generators stand at the same point after the 30 rounds.
  EXPECT_EQ(kept.gen(), silentGen());
}

// One case for BattleOutcomeText: who attacks, each side's losses, whether the target was taken,
// and the words expected.
struct WordsRow {
  const char *name;
  PlayerType attacker;
  int attackerLost, defenderLost;
  bool conquered;
  const char *words;
};

// Seat 0 attacks from 5, "Peru", the neighbour 6, "Brazil", of seat 1; the
// step is seat 0's, and seat 1 keeps Brazil unless a test says otherwise.
struct StepTextTable : TableGame {
  // Seat 0 is human, seat 1 a Hard computer; the rows change seat 0's type as they need.
  StepTextTable() {
    Start({PlayerType::Human, PlayerType::Hard});
    game.Countries[5].Name = "Peru";
    game.Countries[6].Name = "Brazil";
  }
  // Always seat 0's step with the target still owned by seat 1, so a test marks a conquest by
  // setting ToAfter.Owner to 0.
  static TurnStep Step(StepKind kind, int from, int to) {
    TurnStep step;
    step.Kind = kind;
    step.Seat = 0;
    step.From = from;
    step.To = to;
    step.ToAfter.Owner = 1;
    return step;
  }
};

TEST(StepTexts, AnExchangeInWords) {
  StepTextTable table;
  Game &game = table.game;
  const WordsRow rows[] = {
      {"a human loses one each", PlayerType::Human, 1, 1, false, "You lose 1, Brazil loses 1"},
      {"a human loses two", PlayerType::Human, 2, 0, false, "You lose 2"},
      {"a human takes the country", PlayerType::Human, 0, 1, true, "Brazil is conquered"},
      {"a computer", PlayerType::Hard, 1, 1, false, "Peru loses 1, Brazil loses 1"},
      {"a computer takes it", PlayerType::Hard, 1, 1, true, "Peru loses 1, Brazil is conquered"},
  };
  // The seat's type decides the wording: a human row expects "You", a computer row names its
  // country, "Peru".
  for (const WordsRow &row : rows) {
    game.Players[0].PType = row.attacker;
    TurnStep step = StepTextTable::Step(StepKind::Exchange, 5, 6);
    step.AttackerLost = row.attackerLost;
    step.DefenderLost = row.defenderLost;
    // A conquest is shown only by the target's new owner being the step's seat.
    step.ToAfter.Owner = row.conquered ? 0 : 1;
    EXPECT_EQ(BattleOutcomeText(game, step), row.words) << row.name;
  }
}

TEST(StepTexts, EveryKindOfStepHasItsLogLine) {
  StepTextTable table;
  Game &game = table.game;
  // Every kind gets the same dice and one defender loss, so any difference between the lines comes
  // from the kind alone.
  const auto line = [&game](StepKind kind, int from, int to, int armies) {
    TurnStep step = StepTextTable::Step(kind, from, to);
    step.Armies = armies;
    step.DefenderLost = 1;
    // Only two defence dice count, so the trailing 0 must not appear and the line shows "5 4".
    step.Dice = {.Attack = {6, 3, 2},
                 .Defence = {5, 4, 0},
                 .AttackDice = 3,
                 .DefenceDice = 2,
                 .Thrown = true};
    return StepLogLine(game, step);
  };
  // Seat 0 is written as "Player 1".
  EXPECT_EQ(line(StepKind::Placement, -1, 6, 3), "Player 1 places 3 on Brazil");
  EXPECT_EQ(line(StepKind::Exchange, 5, 6, 0),
            "Player 1 attacks Brazil from Peru: 6 3 2 against 5 4 - Brazil loses 1");
  EXPECT_EQ(line(StepKind::Conquest, 5, 6, 1), "Player 1 takes Brazil, 1 army moves in");
  // More than one army switches the wording to "armies move".
  EXPECT_EQ(line(StepKind::Conquest, 5, 6, 4), "Player 1 takes Brazil, 4 armies move in");
  EXPECT_EQ(line(StepKind::Move, 5, 6, 2), "Player 1 moves 2 from Peru to Brazil");
  EXPECT_EQ(line(StepKind::Trade, -1, -1, 6), "Player 1 trades cards for 6 armies");
}

} // namespace
} // namespace kordanth
