/*
 * Tests the start of a game and the New Game command. StartGame deals the map at random to the
 * active seats, keeps it on resume, or leaves it empty for claiming and scenarios, and then resets
 * per-seat and display state. The tests read the result from the Game and from the recording front
 * end that TableGame wires in. One test replays the generator draws by hand to pin down their
 * order and count. NewGameCommand is checked for when it asks before replacing a game and for how
 * the loop status it returns follows the new seats.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/cards.h"
#include "model/random.h"
#include "play/new_game.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;
using testing::CountOwned;
using testing::TableGame;

// Snapshot of each country's owner, used to show that a board is unchanged.
std::array<int, kCountries> Owners(const Game &game) {
  std::array<int, kCountries> owners{};
  for (std::size_t c = 0; c < owners.size(); ++c)
    owners[c] = game.Countries[c].Owner;
  return owners;
}

// share is each active seat's even share of the deal, and leftOver is the number of countries that
// remain to be spread, summed over all seats.
struct DealCase {
  std::vector<int> activeSeats;
  int share;
  int leftOver;
};

TEST(StartGame, DealsEverySeatItsShareAndTheLeftoversToActiveSeats) {
  // The map has 42 countries: four seats get 10 each with 2 left over, five get 8 with 2 left, and
  // the other seat counts divide evenly.
  const DealCase cases[] = {
      {{4}, 42, 0},
      {{0, 6}, 21, 0},
      {{1, 2, 5}, 14, 0},
      {{0, 2, 4, 6}, 10, 2},
      {{0, 1, 2, 3, 4}, 8, 2},
      {{1, 2, 3, 4, 5, 6}, 7, 0},
      {{0, 1, 2, 3, 4, 5, 6}, 6, 0},
  };
  for (const DealCase &c : cases) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      TableGame table(seed);
      table.SetSeats({});
      for (int seat : c.activeSeats)
        table.game.Players[seat].PType = kHard;
      ASSERT_TRUE(StartGame(table.ctx, false));
      const Game &game = table.game;
      const std::string name =
          std::to_string(c.activeSeats.size()) + " seats, seed " + std::to_string(seed);
      EXPECT_EQ(game.ActiveCount, static_cast<int>(c.activeSeats.size())) << name;
      int extra = 0;
      // A leftover may fall on any active seat, possibly twice, so only the sum of counts above
      // the share is checked.
      for (int seat = 0; seat < kSeats; ++seat) {
        const int owned = CountOwned(game, seat).countries;
        EXPECT_EQ(game.Players[seat].CountryCount, owned) << name << ": recounted";
        if (!IsActive(game.Players[seat].PType)) {
          EXPECT_EQ(owned, 0) << name;
          continue;
        }
        EXPECT_GE(owned, c.share) << name;
        extra += owned - c.share;
      }
      EXPECT_EQ(extra, c.leftOver) << name;
      for (int country = 0; country < kCountries; ++country) {
        EXPECT_EQ(game.Countries[static_cast<std::size_t>(country)].Armies, 1) << name;
      }
      // Turn order starts at an active seat and then walks every seat index in order, wrapping at
      // kSeats.
      EXPECT_TRUE(IsActive(game.Players[game.TurnOrder[0]].PType)) << name;
      for (std::size_t i = 1; i < kSeats; ++i) {
        EXPECT_EQ(game.TurnOrder[i], (game.TurnOrder[i - 1] + 1) % kSeats) << name;
      }
      EXPECT_EQ(game.Phase, GamePhase::Main);
      EXPECT_EQ(game.Round, 1);
    }
  }
}

// The deal, the leftovers and the first seat, drawn in exactly this order.
TEST(StartGame, DrawsTheDealTheLeftoversAndTheFirstSeatInThatOrder) {
  TableGame table(77);
  table.SetSeats({kNone, kHard, kNone, kMedium, kHard, kNone, kMedium});
  // This copy of the generator is advanced through the draws StartGame is expected to make, in the
  // same order.
  Generator expected = table.gen;
  std::array<int, kCountries> owners;
  owners.fill(kNobody);
  const std::vector<int> active{1, 3, 4, 6};
  // Seats deal in seat order, ten countries each (42 / 4), redrawing while a country is already
  // owned.
  for (int seat : active) {
    for (int dealt = 0; dealt < 10; ++dealt) {
      int country;
      do
        country = RandomBelow(expected, 42);
      while (owners[static_cast<std::size_t>(country)] != kNobody);
      owners[static_cast<std::size_t>(country)] = seat;
    }
  }
  // Seats are drawn below 7 and redrawn until active; this serves both the two leftover countries
  // and the choice of the first seat.
  auto drawSeat = [&] {
    int seat;
    do
      seat = RandomBelow(expected, 7);
    while (std::find(active.begin(), active.end(), seat) == active.end());
    return seat;
  };
  for (int &owner : owners) {
    if (owner == kNobody)
      owner = drawSeat();
  }
  const int first = drawSeat();

  ASSERT_TRUE(StartGame(table.ctx, false));
  EXPECT_EQ(Owners(table.game), owners);
  EXPECT_EQ(table.game.TurnOrder[0], first);
  EXPECT_EQ(table.gen, expected) << "nothing else is drawn";
}

TEST(StartGame, ResetsTheSeatsCardsStepAndDisplay) {
  TableGame table;
  Game &game = table.game;
  table.SetSeats({kHard, kHuman});
  game.Players[1].Pool = 9;
  game.Players[1].AttackStyle = AttackStyle::Safe;
  game.Players[1].DefenceStyle = DefenceStyle::Safe;
  game.Players[1].TradeLate = true;
  game.Players[1].Conquered = true;
  game.Players[1].Selected = 4;
  // A card in hand shows that StartGame empties the hands, leaving HandSize 0 and -1 in the first
  // slot.
  GiveCard(game, 1, 7);
  game.TransportStep = 10;
  game.Round = 30;
  ASSERT_TRUE(StartGame(table.ctx, false));

  const Player &player = game.Players[1];
  EXPECT_EQ(player.Pool, 0);
  EXPECT_EQ(player.AttackStyle, AttackStyle::Agressive);
  EXPECT_EQ(player.DefenceStyle, DefenceStyle::Risky);
  EXPECT_FALSE(player.TradeLate);
  EXPECT_FALSE(player.Conquered);
  EXPECT_EQ(player.Selected, -1);
  EXPECT_EQ(game.HandSize[1], 0);
  EXPECT_EQ(game.Hands[1][0], -1);
  EXPECT_EQ(game.TransportStep, 1);
  EXPECT_EQ(table.ui.stepLabel, "1");
  EXPECT_EQ(game.Round, 1);
  // One frame call is made per country, and the display refresh comes last.
  EXPECT_EQ(table.ui.Count("SetCountryFrame"), kCountries);
  EXPECT_EQ(table.ui.calls.back(), "UpdateAllDisplay");
}

// Both a cancelled seat dialog and a choice of no active seat must leave the waiting human game
// untouched, including the generator, which shows that nothing was drawn.
TEST(StartGame, RefusesWithNothingChangedWhenCancelledOrNobodyPlays) {
  for (const bool cancel : {true, false}) {
    TableGame table(4);
    table.Start({kHuman, kHard});
    ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
    Game &game = table.game;
    const auto owners = Owners(game);
    const Generator generator = table.gen;
    const int waiting = game.CurrentPlayer;
    const int pool = game.Players[waiting].Pool;

    table.ui.cancelSeats = cancel;
    table.ui.seatChoice = std::array<PlayerType, kSeats>{}; // every seat None
    EXPECT_FALSE(StartGame(table.ctx, false)) << "cancel " << cancel;
    EXPECT_EQ(Owners(game), owners);
    EXPECT_EQ(table.gen, generator);
    EXPECT_EQ(game.Players[0].PType, kHuman);
    EXPECT_EQ(game.Players[waiting].Pool, pool);
    EXPECT_TRUE(HumanTurnRunning(game)) << "the game goes on";
  }
}

// Resuming skips the seat dialog and keeps owners and armies, but recounts per-seat armies. With
// FortifyAtStart set, every seat gets 22 start armies, while the counters go back to the first
// round.
TEST(StartGame, ResumeKeepsTheBoardAndHandsOutStartArmiesAgain) {
  TableGame table(6);
  table.Start({kHard, kMedium, kHard});
  Game &game = table.game;
  PlayRounds(table.ctx, {.maxRounds = 4});
  const auto owners = Owners(game);
  const int armies = CountOwned(game, 1).armies;
  game.FortifyAtStart = true;
  table.ui.calls.clear();

  ASSERT_TRUE(StartGame(table.ctx, true));
  EXPECT_EQ(table.ui.Count("ChooseSeats"), 0);
  EXPECT_EQ(Owners(game), owners);
  EXPECT_EQ(CountOwned(game, 1).armies, armies);
  EXPECT_EQ(game.Players[1].Armies, armies) << "recounted";
  EXPECT_EQ(game.Players[1].StartArmiesLeft, 22);
  EXPECT_EQ(game.Players[6].StartArmiesLeft, 22) << "empty seats too";
  EXPECT_EQ(game.DrawCount, 0);
  EXPECT_EQ(game.Round, 1);
  EXPECT_EQ(game.Loop.RoundsPlayed, 0);
}

// With random setup off, or in a scenario, no country is owned or armed. Claiming starts in the
// Claim phase and a scenario in Main, and the start armies preset on seat 2 stay as they were.
TEST(StartGame, ClaimingAndScenariosStartFromAnEmptyMap) {
  for (const bool scenario : {false, true}) {
    TableGame table(8);
    table.game.RandomSetup = scenario; // a scenario starts empty whatever the setting
    table.game.ScenarioMode = scenario;
    table.game.Players[2].StartArmiesLeft = 5;
    table.Start({kHuman, kHard, kMedium});
    const Game &game = table.game;
    for (int country = 0; country < kCountries; ++country) {
      EXPECT_EQ(game.Countries[static_cast<std::size_t>(country)].Owner, kNobody);
      EXPECT_EQ(game.Countries[static_cast<std::size_t>(country)].Armies, 0);
    }
    EXPECT_EQ(game.Phase, scenario ? GamePhase::Main : GamePhase::Claim);
    EXPECT_EQ(game.Players[2].StartArmiesLeft, 5) << "left as it was";
  }
}

// A single active seat is dealt all kCountries at once, so the loop ends before any round with one
// end-of-game message naming that seat as player 6.
TEST(StartGame, OneActiveSeatOwnsTheWorldAtOnce) {
  TableGame table;
  table.Start({kNone, kNone, kNone, kNone, kNone, kMedium});
  EXPECT_EQ(CountOwned(table.game, 5).countries, kCountries);
  EXPECT_EQ(PlayRounds(table.ctx), LoopStatus::GameOver);
  EXPECT_EQ(table.game.Loop.RoundsPlayed, 0);
  ASSERT_EQ(table.ui.messages.size(), 1u);
  EXPECT_EQ(table.ui.messages[0].text, "The End\r Player  6\u00B1 is the Ruler of the World !!");
}

// A table with no game under way plays straight to its end, and its first message is the end
// notice. A scenario being built asks first, and scenario mode and step are reset even though the
// seat dialog is then cancelled.
TEST(NewGameCommand, AsksOnlyWhenAGameIsUnderWayOrAScenarioIsBuilt) {
  TableGame fresh;
  fresh.SetSeats({kHard, kMedium});
  EXPECT_EQ(NewGameCommand(fresh.ctx), LoopStatus::GameOver);
  EXPECT_EQ(fresh.ui.messages.front().text.rfind("The End", 0), 0u) << "no question first";

  TableGame building;
  building.game.ScenarioMode = true;
  building.game.TransportStep = 5;
  building.ui.cancelSeats = true;
  NewGameCommand(building.ctx);
  ASSERT_EQ(building.ui.messages.size(), 1u);
  EXPECT_EQ(building.ui.messages[0].text, "Abort Current Game?");
  EXPECT_EQ(building.ui.messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(building.ui.messages[0].icon, Icon::Question);
  EXPECT_EQ(building.ui.messages[0].caption, "Kordanth");
  EXPECT_FALSE(building.game.ScenarioMode) << "switched off even though the dialog was cancelled";
  EXPECT_EQ(building.game.TransportStep, 1);
}

// No to the abort question returns to the waiting turn with the board unchanged and no second seat
// dialog.
TEST(NewGameCommand, NoKeepsTheWaitingGame) {
  TableGame table(12);
  table.Start({kHuman, kHard});
  ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  const auto owners = Owners(table.game);
  table.ui.answers.push_back(Answer::No);
  EXPECT_EQ(NewGameCommand(table.ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(Owners(table.game), owners);
  EXPECT_EQ(table.ui.Count("ChooseSeats"), 1) << "only the first game's dialog";
}

TEST(NewGameCommand, ANewGameReplacesTheOneWaitingForAHuman) {
  TableGame table(12);
  table.Start({kHuman, kHard, kHard});
  ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  table.game.Players[0].Conquered = true;

  // The new game has a human seat of its own: its loop waits for that seat.
  table.ui.answers.push_back(Answer::Yes);
  table.ui.seatChoice = std::array<PlayerType, kSeats>{kNone, kNone, kMedium, kNone, kHuman};
  // Seat 4 is the only human, so the new game's loop stops at that seat.
  ASSERT_EQ(NewGameCommand(table.ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(table.game.CurrentPlayer, 4);
  EXPECT_EQ(table.game.HandSize[0], 0) << "the abandoned turn never finished";

  // A computer-only game replaces that one and is played to its end.
  table.ui.answers.push_back(Answer::Yes);
  table.ui.seatChoice = std::array<PlayerType, kSeats>{kHard, kMedium};
  EXPECT_EQ(NewGameCommand(table.ctx), LoopStatus::GameOver);
  const int turns = table.game.Loop.TurnsPlayed;
  const auto owners = Owners(table.game);

  // The End Turn of the abandoned human turn plays nothing more.
  table.game.CurrentPlayer = -1;
  EXPECT_EQ(PlayRounds(table.ctx), LoopStatus::NotRunning);
  EXPECT_EQ(table.game.Loop.TurnsPlayed, turns);
  EXPECT_EQ(Owners(table.game), owners);
}

} // namespace
} // namespace kordanth
