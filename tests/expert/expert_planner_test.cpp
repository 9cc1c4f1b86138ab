// The Expert plays fair and plays the same game for the same seed: its
// choices come from what its seat sees, never from the game's generator or
// the hidden cards, and never from how many threads think.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <vector>

#include "cards/cards.h"
#include "expert/expert_planner.h"
#include "expert/table_view.h"
#include "model/board.h"
#include "play/round_loop.h"
#include "support/table_game.h"

namespace kordanth::testing {
namespace {

using namespace seat_types;
// Short name for the seat type the tests set up.
constexpr auto kExpert = PlayerType::Expert;

// Keeps the first position where the Expert is to play a main-phase turn
// while another seat holds cards, then plays on as a cheap Expert would.
class FirstTurnWithCards final : public TurnPlanner {
public:
  // Trading is left wholly to the cheap planner; only PlayTurn looks at the position.
  bool TradesLate(Context &ctx, int seat) override { return cheap_.TradesLate(ctx, seat); }
  void PlayTurn(Context &ctx, int seat, bool show) override {
    const Game &game = ctx.game;
    bool othersHoldCards = false;
    for (int s = 0; s < kSeats; ++s)
      othersHoldCards |= s != seat && game.HandSize[static_cast<std::size_t>(s)] > 0;
    // Only the first matching turn is kept, once the seat has no start armies left; later turns
    // leave found as it is.
    if (!found && othersHoldCards && game.Phase == GamePhase::Main &&
        game.Players[seat].StartArmiesLeft == 0) {
      // The copy is taken before this turn's moves, so it is the position the Expert had to play
      // from.
      found = game;
      foundSeat = seat;
    }
    cheap_.PlayTurn(ctx, seat, show);
  }

  std::optional<Game> found;
  int foundSeat = kNobody;

private:
  // Plays every turn, found or not, so the game keeps going to the end of the rounds.
  ExpertPlanner cheap_{{2, 1}};
};

struct ExpertPosition {
  Game game;
  int seat = kNobody;
};

// Seed 7 and up to 30 rounds; when no turn matches, the EXPECT fails and kNobody comes back, which
// the tests' ASSERT_NE then stops on.
ExpertPosition PositionWithHiddenCards() {
  TableGame table(7);
  FirstTurnWithCards finder;
  table.ctx.planner = &finder;
  table.Start({kHard, kExpert, kHard, kMedium});
  PlayRounds(table.ctx, {.maxRounds = 30});
  EXPECT_TRUE(finder.found) << "no Expert turn came while another seat held cards";
  return {finder.found.value_or(Game{}), finder.foundSeat};
}

// What the turn chose before the first die fell: where its armies went,
// and what its first attack was.
struct Choices {
  std::vector<std::pair<int, int>> placed; // country, armies
  int attackFrom = -1;
  int attackTarget = -1;

  bool operator==(const Choices &) const = default;
};

// The game is taken by value so every call starts from the same position, with its own generator
// and an ExpertPlanner built from {16, threads}.
Choices PlayExpertTurn(Game game, int seat, std::uint32_t diceSeed, int threads) {
  RecordingFrontEnd ui;
  Generator gen(diceSeed);
  ExpertPlanner planner({16, threads});
  Context ctx{game, ui, gen, &planner};
  planner.PlayTurn(ctx, seat, false);
  Choices choices;
  for (const TurnStep &step : ui.steps) {
    if (step.Kind == StepKind::Placement)
      choices.placed.emplace_back(step.To, step.Armies);
    if (step.Kind == StepKind::Exchange) {
      choices.attackFrom = step.From;
      choices.attackTarget = step.To;
      // Collection stops at the first exchange, because later steps depend on how the dice fell
      // rather than on the choice alone.
      break;
    }
  }
  return choices;
}

// Gives every other seat's cards to the pile and takes pile cards instead.
void SwapHiddenCards(Game &game, int seat) {
  // Pile cards in card order, handed out in that order below.
  std::vector<int> pile;
  for (int card = 0; card < kCards; ++card) {
    if (game.CardStates[static_cast<std::size_t>(card)] == CardState::InPile)
      pile.push_back(card);
  }
  std::size_t next = 0;
  for (int s = 0; s < kSeats; ++s) {
    if (s == seat)
      continue;
    std::array<int, kHandSlots> hand = game.Hands[static_cast<std::size_t>(s)];
    for (int &card : hand) {
      // Negative slots are empty and stay so; once the pile runs out the remaining cards stay in
      // their hands.
      if (card < 0 || next == pile.size())
        continue;
      // The card leaves the hand for the pile and a pile card takes its place, so card states stay
      // consistent with the hands.
      PutCardState(game, card, CardState::InPile);
      card = pile[next++];
      PutCardState(game, card, CardState::InHand);
    }
    // Each hand goes back with its old size: only which cards it holds changes.
    PutHand(game, s, game.HandSize[static_cast<std::size_t>(s)], hand);
  }
  // With no swap the test would compare a game with itself and prove nothing.
  ASSERT_GT(next, 0u) << "no hidden card was changed";
}

TEST(ExpertPlanner, ChoosesFromWhatItsSeatSeesAlone) {
  const ExpertPosition position = PositionWithHiddenCards();
  ASSERT_NE(position.seat, kNobody);
  const Choices seen = PlayExpertTurn(position.game, position.seat, 1, 1);
  ASSERT_FALSE(seen.placed.empty());

  Game otherHands = position.game;
  SwapHiddenCards(otherHands, position.seat);
  ASSERT_NE(otherHands.Hands, position.game.Hands);

  struct Case {
    const char *change;
    const Game &game;
    std::uint32_t diceSeed;
    int threads;
  };
  // Each variant changes one thing from the seen case: dice seed 99 instead of 1, swapped hidden
  // hands, or three threads instead of one.
  for (const Case &variant : {Case{"the game's generator", position.game, 99, 1},
                              Case{"the other seats' hands", otherHands, 1, 1},
                              Case{"the number of threads", position.game, 1, 3}}) {
    EXPECT_EQ(PlayExpertTurn(variant.game, position.seat, variant.diceSeed, variant.threads), seen)
        << "changing " << variant.change << " changed the Expert's choices";
  }
}

TEST(ExpertTableView, HiddenCardsLeaveNoTraceInWhatTheSeatThinksWith) {
  const ExpertPosition position = PositionWithHiddenCards();
  ASSERT_NE(position.seat, kNobody);
  const int seat = position.seat;
  Game otherHands = position.game;
  SwapHiddenCards(otherHands, seat);
  // The seat's key ignores which cards others hold, yet PlaceArmies on the copy must change it, so
  // the key still sees the board.
  EXPECT_EQ(SeenPositionKey(otherHands, seat), SeenPositionKey(position.game, seat));

  Game moreArmies = position.game;
  PlaceArmies(moreArmies, 0, 1);
  EXPECT_NE(SeenPositionKey(moreArmies, seat), SeenPositionKey(position.game, seat));

  // From the same seed, imagining hidden cards must deal the same hands whatever the real hidden
  // cards were, while the seat's own hand, every hand size and which cards are traded stay as in
  // the real game.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    Game a = position.game;
    Game b = otherHands;
    Generator genA(seed);
    Generator genB(seed);
    ImagineHiddenCards(a, seat, genA);
    ImagineHiddenCards(b, seat, genB);
    EXPECT_EQ(a.Hands, b.Hands) << "seed " << seed;
    EXPECT_EQ(a.CardStates, b.CardStates) << "seed " << seed;
    EXPECT_EQ(a.Hands[static_cast<std::size_t>(seat)],
              position.game.Hands[static_cast<std::size_t>(seat)]);
    EXPECT_EQ(a.HandSize, position.game.HandSize);
    for (int card = 0; card < kCards; ++card) {
      const auto slot = static_cast<std::size_t>(card);
      EXPECT_EQ(a.CardStates[slot] == CardState::Traded,
                position.game.CardStates[slot] == CardState::Traded)
          << "card " << card;
    }
  }
}

// The turn logs of a short game, and where every army stands after it.
struct GameRecord {
  std::vector<std::string> logs;
  std::vector<std::pair<int, int>> board;

  bool operator==(const GameRecord &) const = default;
};

// Seed 11, two Experts built from {8, threads}, 24 single turns; the record is the turn logs and
// the final board.
GameRecord PlayShortGame(int threads, bool thinkAhead) {
  TableGame table(11);
  ExpertPlanner planner({8, threads});
  table.ctx.planner = &planner;
  table.Start({kExpert, kHard, kExpert, kMedium});
  for (int turn = 0; turn < 24; ++turn) {
    if (thinkAhead) {
      // After ThinkAhead the turn must not imagine any further games, as the ImaginedGames count
      // must not rise across it.
      planner.ThinkAhead(table.game, table.gen);
      const std::int64_t before = planner.ImaginedGames();
      PlayRounds(table.ctx, {.maxTurns = 1});
      EXPECT_EQ(planner.ImaginedGames(), before) << "the turn thought again after thinking ahead";
    } else {
      PlayRounds(table.ctx, {.maxTurns = 1});
    }
  }
  GameRecord record{table.ui.turnLogs, {}};
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = table.game.Countries[static_cast<std::size_t>(c)];
    record.board.emplace_back(country.Owner, country.Armies);
  }
  return record;
}

// The one-thread game is the reference; a repeat, four threads and two threads thinking ahead must
// all give the same logs and board.
TEST(ExpertPlanner, PlaysTheSameGameForTheSameSeedWhateverThinksIt) {
  const GameRecord once = PlayShortGame(1, false);
  ASSERT_FALSE(once.logs.empty());
  EXPECT_EQ(PlayShortGame(1, false), once);
  EXPECT_EQ(PlayShortGame(4, false), once) << "four threads played another game";
  EXPECT_EQ(PlayShortGame(2, true), once) << "thinking ahead played another game";
}

TEST(ExpertPlanner, StoppedThinkingEndsSoon) {
  TableGame table(5);
  // kMostExpertBudget on two threads, thinking on another thread so this one can stop it.
  ExpertPlanner planner({kMostExpertBudget, 2});
  table.ctx.planner = &planner;
  table.Start({kExpert, kHard});
  auto thinking =
      std::async(std::launch::async, [&] { planner.ThinkAhead(table.game, table.gen); });
  // Still thinking after 50 ms shows the stop below has something to end.
  EXPECT_EQ(thinking.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
      << "a budget this large cannot be done at once";
  // Called from this thread while the other is thinking; it must return within 10 seconds.
  planner.StopThinking();
  ASSERT_EQ(thinking.wait_for(std::chrono::seconds(10)), std::future_status::ready)
      << "thinking went on after it was stopped";
}

} // namespace
} // namespace kordanth::testing
