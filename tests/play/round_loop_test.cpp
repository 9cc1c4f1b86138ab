/*
 * Tests the round loop that drives a game. PlayRounds plays computer turns and returns
 * LoopStatus::HumanTurn whenever a human seat must act. The helpers here act for that human by
 * placing or claiming and then setting CurrentPlayer to -1, and the next PlayRounds call finishes
 * the ended turn. Other tests pin down the checks the loop relies on (IsGameOver, CheckClaimsDone,
 * RecordHistory, NoSeatCanAttack) and how claiming, start fortifying, round numbering, limits,
 * hand-over to a computer, stalled games and a pacing front end behave. TableGame bundles a Game,
 * a recording front end and a context, and its Start seats the players before any loop call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/board.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "rules/reinforcements.h"
#include "support/stalled_boards.h"
#include "support/table_game.h"

namespace kordanth {
namespace {

using namespace testing::seat_types;
using testing::CountOwned;
using testing::TableGame;

// What a human does before pressing End Turn: place the whole pool on one own country.
void PlaceAndEndTurn(Game &game) {
  // The whole pool goes to the lowest-numbered country the current seat owns. If the seat owns
  // none, nothing is placed, but the pool is still zeroed below.
  const int seat = game.CurrentPlayer;
  for (int country = 0; country < kCountries; ++country) {
    if (game.Countries[static_cast<std::size_t>(country)].Owner != seat)
      continue;
    PlaceArmies(game, country, game.Players[seat].Pool);
    break;
  }
  // The pool and CurrentPlayer are reset by hand. After CurrentPlayer is set to -1,
  // HumanTurnRunning reports false, and the next PlayRounds call takes up the ended turn.
  game.Players[seat].Pool = 0;
  game.CurrentPlayer = -1;
}

// Claims the first unowned country for the waiting seat and ends its turn.
void ClaimAndEndTurn(Game &game) {
  // Exactly one free country is claimed, with one army, which matches the claim pool of 1 checked
  // in the claim test. If no country is free, nothing is claimed, but the turn still ends.
  for (int country = 0; country < kCountries; ++country) {
    if (game.Countries[static_cast<std::size_t>(country)].Owner != kNobody)
      continue;
    SetOwner(game, country, game.CurrentPlayer);
    SetArmies(game, country, 1);
    break;
  }
  game.Players[game.CurrentPlayer].Pool = 0;
  game.CurrentPlayer = -1;
}

// One row of the IsGameOver table. counts gives CountryCount for seats 0, 1, … in order, and every
// listed seat is made Hard. Seats beyond the list keep the defaults of a fresh Game.
struct GameOverCase {
  const char *name;
  std::vector<int> counts; // CountryCount of seats 0.. (all seats Hard)
  GamePhase gamePhase;
  bool scenario;
  bool expected;
};

// IsGameOver holds in the main phase when no seat, or only one seat, holds countries ({0,0} and
// {42,0}). It is false when two seats hold any ({41,1}). The claim phase and scenario mode are
// never over, whatever the counts.
TEST(IsGameOver, FollowsTheCountsThePhaseAndScenarioMode) {
  const GameOverCase cases[] = {
      {"no game played yet", {0, 0}, GamePhase::Main, false, true},
      {"one seat holds everything", {42, 0}, GamePhase::Main, false, true},
      {"two seats share the map", {41, 1}, GamePhase::Main, false, false},
      {"claim phase is never over", {42, 0}, GamePhase::Claim, false, false},
      {"scenario creation is never over", {42, 0}, GamePhase::Main, true, false},
  };
  for (const GameOverCase &c : cases) {
    Game game;
    for (std::size_t seat = 0; seat < c.counts.size(); ++seat) {
      game.Players[static_cast<int>(seat)].PType = kHard;
      game.Players[static_cast<int>(seat)].CountryCount = c.counts[seat];
    }
    game.Phase = c.gamePhase;
    game.ScenarioMode = c.scenario;
    EXPECT_EQ(IsGameOver(game), c.expected) << c.name;
  }
  // Seat 3 is left as an empty seat with a count of 20 and the game still counts as over, so seats
  // without a player are skipped by the check.
  Game emptySeat;
  emptySeat.Players[3].CountryCount = 20; // an empty seat's count is not looked at
  EXPECT_TRUE(IsGameOver(emptySeat));
}

// Seats 0 to 2 get the countries round-robin by country % 3, 14 each, and then country 41 is
// freed. With one country still free, the phase, the round (14) and the start armies stay as they
// were.
TEST(CheckClaimsDone, ClosesTheClaimPhaseOnlyWhenEveryCountryIsOwned) {
  Game game;
  InitTables(game);
  game.ActiveCount = 3;
  game.FortifyAtStart = true;
  game.Round = 14;
  game.Phase = GamePhase::Claim;
  for (int country = 0; country < kCountries; ++country)
    SetOwner(game, country, country % 3);
  SetOwner(game, 41, kNobody);
  CheckClaimsDone(game);
  EXPECT_EQ(game.Phase, GamePhase::Claim);
  EXPECT_EQ(game.Round, 14);
  EXPECT_EQ(game.Players[0].StartArmiesLeft, 0);

  // Once 41 is owned again, the phase turns to Main and the round restarts at 0. Because
  // FortifyAtStart is set, each of the kSeats seats, empty ones included, is given 22 start armies
  // in this three-seat setup.
  SetOwner(game, 41, 2);
  CheckClaimsDone(game);
  EXPECT_EQ(game.Phase, GamePhase::Main);
  EXPECT_EQ(game.Round, 0);
  for (int seat = 0; seat < kSeats; ++seat)
    EXPECT_EQ(game.Players[seat].StartArmiesLeft, 22);
}

// The history has a fixed number of columns that wraps around: round 101 lands in column 1, as 101
// mod 100.
TEST(RecordHistory, WritesTheRoundsColumnOnlyInTheMainPhaseOfAGame) {
  Game game;
  game.Players[4].Armies = 33;
  game.Players[4].CountryCount = 9;
  RecordHistory(game, 4, 101); // round 101 overwrites the column of round 1
  EXPECT_EQ(game.ArmyHistory[1][4], 33);
  EXPECT_EQ(game.CountryHistory[1][4], 9);

  struct Skip {
    const char *name;
    GamePhase gamePhase;
    int startArmiesLeft;
    bool scenario;
  };
  // Each row breaks one condition of a main-phase game: the claim phase, a start army still to
  // place for that seat, or scenario mode. Any one of them leaves column 5 at its default of 0.
  for (const Skip &skip : {Skip{"claim phase", GamePhase::Claim, 0, false},
                           Skip{"start armies left", GamePhase::Main, 1, false},
                           Skip{"scenario", GamePhase::Main, 0, true}}) {
    Game other;
    other.Players[4].Armies = 33;
    other.Phase = skip.gamePhase;
    other.Players[4].StartArmiesLeft = skip.startArmiesLeft;
    other.ScenarioMode = skip.scenario;
    RecordHistory(other, 4, 5);
    EXPECT_EQ(other.ArmyHistory[5][4], 0) << skip.name;
  }
}

// Seat 2 owns country 0, and the message names player 3, so the number shown is the seat plus one.
// Exactly one box is shown, and the statistics follow as the last front-end call.
TEST(AnnounceWinner, NamesTheOwnerOfCountryZeroThenShowsTheStatistics) {
  TableGame table;
  SetOwner(table.game, 0, 2);
  AnnounceWinner(table.ctx);
  ASSERT_EQ(table.ui.messages.size(), 1u);
  const auto &message = table.ui.messages[0];
  EXPECT_EQ(message.text, "The End\r Player  3\u00A7 is the Ruler of the World !!");
  EXPECT_EQ(message.caption, "Kordanth");
  EXPECT_EQ(message.buttons, Buttons::Ok);
  EXPECT_EQ(message.icon, Icon::Exclamation);
  EXPECT_EQ(table.ui.calls.back(), "ShowStatistics");
}

// Seat 0 is human and plays first. PlayRounds returns at its turn with the pool already handed out
// and seat 0's cards label refreshed last.
TEST(PlayRounds, WaitsForAHumanSeatAndGoesOnOnceItsTurnHasEnded) {
  TableGame table(5);
  table.Start({kHuman, kHard});
  Game &game = table.game;

  ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_TRUE(HumanTurnRunning(game));
  EXPECT_GE(game.Players[0].Pool, 7); // 21 countries
  EXPECT_EQ(table.ui.calls.back(), "UpdateCardsLabel 0");

  // While the turn runs, calling again plays nothing.
  const std::size_t callsBefore = table.ui.calls.size();
  EXPECT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  // The call count is unchanged, so with a human turn running, PlayRounds returns without touching
  // the front end.
  EXPECT_EQ(table.ui.calls.size(), callsBefore);

  game.Players[0].Conquered = true; // as after taking a country in this turn
  PlaceAndEndTurn(game);
  EXPECT_FALSE(HumanTurnRunning(game));
  // This call finishes seat 0's ended turn, which draws one card because Conquered was set. It
  // then lets Hard seat 1 play and stops at seat 0 again in round 2. TurnsPlayed counts both
  // finished turns.
  ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(game.HandSize[0], 1) << "the conquest earned one card";
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(game.Round, 2);
  EXPECT_EQ(table.ui.endButton, "End Turn 2");
  EXPECT_EQ(game.Loop.TurnsPlayed, 2);
}

// A human seat whose player has left becomes a computer player in the
// middle of its turn: the computer plays what is left of it, and the loop
// finishes that turn and goes on as after any other.
struct HandOverCase {
  const char *name;
  bool randomSetup; // false: the turn waits in the claim phase
  int placedByHand; // armies of the pool the player placed before leaving
};

// Each row brings the waiting turn to a different point and then switches seat 0 to Hard.
// HandWaitingTurnToComputer returns false while the seat is human and true once its type is a
// computer. By then the computer has placed the rest of the pool or made the claim, and the turn
// stands ended for the loop.
TEST(HandWaitingTurnToComputer, TheComputerPlaysWhatIsLeftOfTheTurn) {
  const HandOverCase cases[] = {
      {"a main-phase turn, untouched", true, 0},
      {"a main-phase turn, partly placed", true, 2},
      {"a claim", false, 0},
  };
  for (const HandOverCase &row : cases) {
    SCOPED_TRACE(row.name);
    TableGame table(5);
    table.game.RandomSetup = row.randomSetup;
    table.Start({kHuman, kHard});
    Game &game = table.game;
    ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
    const int seat = game.CurrentPlayer;
    ASSERT_EQ(seat, 0);
    // Still a human seat: nothing to hand over.
    EXPECT_FALSE(HandWaitingTurnToComputer(table.ctx));
    EXPECT_TRUE(HumanTurnRunning(game));

    Player &player = game.Players[seat];
    // own is searched for only with a random setup, where seat 0 already owns countries. In the
    // claim row it stays -1 and is never used, because placedByHand is 0 there.
    const int own = row.randomSetup ? [&] {
      for (int c = 0; c < kCountries; ++c) {
        if (game.Countries[static_cast<std::size_t>(c)].Owner == seat)
          return c;
      }
      return -1;
    }()
                                    : -1;
    // Placing by hand is imitated by changing the board, the pool, the seat's army total and the
    // selection directly. In the partly placed row this leaves poolLeft two below the full pool
    // for the computer to place.
    if (row.placedByHand > 0) {
      PlaceArmies(game, own, row.placedByHand);
      player.Pool -= row.placedByHand;
      player.Armies += row.placedByHand;
      player.Selected = own;
    }
    const int poolLeft = player.Pool;
    ASSERT_GT(poolLeft, 0);

    // Only the type changes here; the hand-over happens in the HandWaitingTurnToComputer call, not
    // in PlayRounds.
    player.PType = kHard;
    EXPECT_TRUE(HandWaitingTurnToComputer(table.ctx));
    EXPECT_FALSE(HumanTurnRunning(game));
    EXPECT_TRUE(HumanTurnEnded(game)) << "the loop finishes the turn on its next call";
    EXPECT_EQ(player.Selected, -1);
    if (row.randomSetup) {
      EXPECT_EQ(player.Pool, 0) << "the computer placed the rest of the pool";
      // The turn log records the computer's allocation with the number of armies it placed, e.g.
      // "Allocation (5):" when 5 armies were left in the pool.
      EXPECT_NE(game.TurnLog.find("Allocation (" + std::to_string(poolLeft) + "):"),
                std::string::npos)
          << game.TurnLog;
    } else {
      EXPECT_EQ(CountOwned(game, seat).countries, 1) << "the claim was made";
    }
    // Only computer seats are left: the loop plays on without waiting again.
    const int turnsBefore = game.Loop.TurnsPlayed;
    // With both seats now computers, up to three rounds are played without a HumanTurn return, and
    // no seat is left waiting.
    const LoopStatus status = PlayRounds(table.ctx, {.maxRounds = 3});
    EXPECT_NE(status, LoopStatus::HumanTurn);
    EXPECT_GT(game.Loop.TurnsPlayed, turnsBefore);
    EXPECT_EQ(game.Loop.WaitingSeat, kNobody);
  }
}

// Seat 0 is given all 42 countries, and its turn is ended with Conquered set. The next PlayRounds
// call then ends the game instead of drawing a card.
TEST(PlayRounds, ATurnThatEndsTheGameDrawsNoCardAndAnnouncesTheWinner) {
  TableGame table(5);
  table.Start({kHuman, kHard});
  Game &game = table.game;
  ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  const int round = game.Round;
  for (int country = 0; country < kCountries; ++country) {
    SetOwner(game, country, 0);
  }
  // Recount is called after the owners change, so the seats' totals that the game-over check uses
  // reflect the new board.
  Recount(game);
  game.Players[0].Conquered = true;
  game.CurrentPlayer = -1;

  EXPECT_EQ(PlayRounds(table.ctx), LoopStatus::GameOver);
  EXPECT_EQ(game.HandSize[0], 0);
  ASSERT_FALSE(table.ui.messages.empty());
  EXPECT_EQ(table.ui.messages.back().text,
            "The End\r Player  1\u2020 is the Ruler of the World !!");
  EXPECT_EQ(table.ui.statisticsShown, 1);
  // The final totals stand in this round's column and in the next one.
  for (int column : {round, round + 1}) {
    EXPECT_EQ(game.CountryHistory[static_cast<std::size_t>(column)][0], 42);
    EXPECT_EQ(game.CountryHistory[static_cast<std::size_t>(column)][1], 0);
  }
  // Once the game is over the loop is no longer running, so a further call returns NotRunning.
  EXPECT_EQ(PlayRounds(table.ctx), LoopStatus::NotRunning);
}

// Seat 1 loses every country to seat 0, so its main-phase turns are passed over: six human turns
// in a row come only from seats 0 and 2.
TEST(PlayRounds, PassesOverASeatWithoutArmiesInTheMainPhase) {
  TableGame table(3);
  table.Start({kHuman, kHuman, kHuman});
  Game &game = table.game;
  for (int country = 0; country < kCountries; ++country) {
    if (game.Countries[static_cast<std::size_t>(country)].Owner == 1)
      SetOwner(game, country, 0);
  }
  Recount(game);
  // The marker 99 in seat 1's round-1 army column shows that the passed-over seat's history is
  // still written, with its 0 armies.
  game.ArmyHistory[1][1] = 99;

  std::set<int> played;
  for (int turn = 0; turn < 6; ++turn) {
    ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
    played.insert(game.CurrentPlayer);
    PlaceAndEndTurn(game);
  }
  EXPECT_EQ(played, (std::set<int>{0, 2}));
  EXPECT_EQ(game.ArmyHistory[1][1], 0) << "a passed-over seat still gets its history entry";
}

// Seat 1 is kNone, so the claims alternate between seats 0 and 2, two claims a round. Claim k
// shows "End Turn" k/2 + 1: claims 0 and 1 show round 1, and claims 40 and 41 show round 21.
TEST(PlayRounds, EverySeatClaimsInTurnAndRoundOneFollowsTheLastClaim) {
  TableGame table(9);
  table.game.RandomSetup = false;
  table.Start({kHuman, kNone, kHuman});
  Game &game = table.game;
  EXPECT_EQ(game.Phase, GamePhase::Claim);

  std::vector<int> order;
  for (int claim = 0; claim < kCountries; ++claim) {
    ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn) << "claim " << claim;
    EXPECT_EQ(game.Players[game.CurrentPlayer].Pool, 1);
    order.push_back(game.CurrentPlayer);
    EXPECT_EQ(table.ui.endButton, "End Turn " + std::to_string(claim / 2 + 1));
    ClaimAndEndTurn(game);
  }
  // Each claimer comes back two claims later and the first two claimers differ, so the order
  // strictly alternates.
  for (std::size_t i = 2; i < order.size(); ++i)
    EXPECT_EQ(order[i], order[i - 2]);
  EXPECT_NE(order[0], order[1]);

  // After the 42nd claim, the next call closes the claim phase and starts main round 1 with a
  // reinforcement pool.
  ASSERT_EQ(PlayRounds(table.ctx), LoopStatus::HumanTurn);
  EXPECT_EQ(game.Phase, GamePhase::Main);
  EXPECT_EQ(game.Round, 1);
  EXPECT_EQ(table.ui.endButton, "End Turn 1");
  EXPECT_GE(game.Players[game.CurrentPlayer].Pool, 7); // 21 countries
}

// With a fixed seed and no random setup, the first claims of the Hard, Dummy and Medium seats land
// on countries 37, 2 and 19. Each one-turn call makes exactly one claim, which is found by
// comparing owners before and after.
TEST(PlayRounds, ComputerSeatsClaimTheirFixedFirstChoicesInOrder) {
  TableGame table(11);
  table.game.RandomSetup = false;
  table.Start({kHard, kDummy, kMedium});
  std::vector<int> claimed;
  for (int turn = 0; turn < 3; ++turn) {
    std::array<int, kCountries> before{};
    for (int c = 0; c < kCountries; ++c)
      before[static_cast<std::size_t>(c)] = table.game.Countries[static_cast<std::size_t>(c)].Owner;
    ASSERT_EQ(PlayRounds(table.ctx, {.maxTurns = 1}), LoopStatus::LimitReached);
    for (int c = 0; c < kCountries; ++c) {
      if (table.game.Countries[static_cast<std::size_t>(c)].Owner !=
          before[static_cast<std::size_t>(c)])
        claimed.push_back(c);
    }
  }
  EXPECT_EQ(claimed, (std::vector<int>{37, 2, 19}));
}

// Two seats with FortifyAtStart begin with 25 start armies each. Every one-turn call places
// exactly one army for whichever seat played, takes it off that seat's StartArmiesLeft and never
// changes ownership. Fifty turns use up both seats' 25 armies, and the next turn shows "End Turn
// 1", the first main round.
TEST(PlayRounds, StartFortifyingPlacesOneArmyPerTurnThenRoundOneBegins) {
  TableGame table(13);
  table.game.FortifyAtStart = true;
  table.Start({kHard, kMedium});
  Game &game = table.game;
  ASSERT_EQ(game.Players[0].StartArmiesLeft, 25);

  for (int turn = 0; turn < 50; ++turn) {
    const int before0 = game.Players[0].StartArmiesLeft, before1 = game.Players[1].StartArmiesLeft;
    const int armies0 = CountOwned(game, 0).armies, armies1 = CountOwned(game, 1).armies;
    const int countries0 = CountOwned(game, 0).countries;
    ASSERT_EQ(PlayRounds(table.ctx, {.maxTurns = 1}), LoopStatus::LimitReached);
    const int placed0 = CountOwned(game, 0).armies - armies0;
    const int placed1 = CountOwned(game, 1).armies - armies1;
    EXPECT_EQ(placed0 + placed1, 1) << "turn " << turn;
    EXPECT_EQ(before0 - game.Players[0].StartArmiesLeft, placed0);
    EXPECT_EQ(before1 - game.Players[1].StartArmiesLeft, placed1);
    EXPECT_EQ(CountOwned(game, 0).countries, countries0) << "no attack while fortifying";
  }
  EXPECT_EQ(game.Players[0].StartArmiesLeft, 0);
  EXPECT_EQ(game.Players[1].StartArmiesLeft, 0);
  ASSERT_EQ(PlayRounds(table.ctx, {.maxTurns = 1}), LoopStatus::LimitReached);
  EXPECT_EQ(table.ui.endButton, "End Turn 1");
}

// Two seats claiming 42 countries take 21 rounds, placing 25 start armies each takes 25 more, and
// main rounds 1 and 2 follow. maxRounds = 48 therefore covers exactly these rounds, and each phase
// restarts the "End Turn" count at 1.
TEST(PlayRounds, RoundsAreNumberedAfreshAfterClaimingAndAfterFortifying) {
  TableGame table(17);
  table.game.RandomSetup = false;
  table.game.FortifyAtStart = true;
  table.Start({kMedium, kHard});
  PlayRounds(table.ctx, {.maxRounds = 21 + 25 + 2});

  std::vector<std::string> expected;
  for (int round = 1; round <= 21; ++round)
    expected.push_back("End Turn " + std::to_string(round));
  for (int round = 1; round <= 25; ++round)
    expected.push_back("End Turn " + std::to_string(round));
  expected.push_back("End Turn 1");
  expected.push_back("End Turn 2");
  std::vector<std::string> shown;
  for (const std::string &call : table.ui.calls) {
    // substr(13) drops the "SetEndButton " prefix, which is 13 characters long.
    if (call.rfind("SetEndButton ", 0) == 0)
      shown.push_back(call.substr(13));
  }
  EXPECT_EQ(shown, expected);
}

// With three computer seats and DisplayLog on, each of the six turns shows an Ok/Cancel log box.
// QuickEnding suppresses all of them, because no human seat remains.
TEST(PlayRounds, TheTurnLogBoxStopsWithQuickEndingOnceNoHumanIsLeft) {
  for (const bool quickEnding : {true, false}) {
    TableGame table(19);
    table.game.QuickEnding = quickEnding;
    table.game.DisplayLog = true;
    table.Start({kHard, kMedium, kHard});
    PlayRounds(table.ctx, {.maxTurns = 6});
    int logBoxes = 0;
    for (const auto &message : table.ui.messages)
      logBoxes += message.buttons == Buttons::OkCancel;
    EXPECT_EQ(logBoxes, quickEnding ? 0 : 6) << "quick ending " << quickEnding;
  }
}

// Four seats over three rounds make 12 turns, and Round already reads 4, the round still to be
// played. One more turn then counts round 4 among the rounds played, as soon as it has begun.
TEST(PlayRounds, LimitsStopTheLoopWhereItCanGoOn) {
  TableGame table(23);
  table.Start({kHard, kMedium, kHard, kMedium});
  Game &game = table.game;
  EXPECT_EQ(PlayRounds(table.ctx, {.maxRounds = 3}), LoopStatus::LimitReached);
  EXPECT_EQ(game.Loop.RoundsPlayed, 3);
  EXPECT_EQ(game.Round, 4);
  EXPECT_EQ(game.Loop.TurnsPlayed, 12);

  EXPECT_EQ(PlayRounds(table.ctx, {.maxTurns = 1}), LoopStatus::LimitReached);
  EXPECT_EQ(game.Loop.TurnsPlayed, 13);
  EXPECT_EQ(game.Loop.RoundsPlayed, 4);
  EXPECT_EQ(PlayRounds(table.ctx, {.maxRounds = 5}), LoopStatus::LimitReached);
  EXPECT_EQ(game.Round, 6);
}

// One row of the NoSeatCanAttack table. A seat whose holds entry is true gets 21 countries and,
// unless armed is false, 40 armies.
struct StalledCase {
  const char *name;
  std::vector<PlayerType> seats; // each holds countries when holds says so
  std::vector<bool> holds;
  GamePhase gamePhase;
  bool scenario;
  bool expected;
  bool armed = true; // the seats that hold countries have armies on them
};

// The check holds only in the main phase outside scenario mode, and only when no human or
// non-dummy seat has both countries and armies. That covers dummies alone, a human left with
// nothing, or holders without armies. The claim phase and scenario building never count as
// stalled.
TEST(NoSeatCanAttack, HoldsWhenOnlyDummiesHoldCountriesInTheMainPhase) {
  const StalledCase cases[] = {
      {"two dummies", {kDummy, kDummy}, {true, true}, GamePhase::Main, false, true},
      {"a hard seat still in play", {kDummy, kHard}, {true, true}, GamePhase::Main, false, false},
      {"a human still in play", {kHuman, kDummy}, {true, true}, GamePhase::Main, false, false},
      {"the human has lost everything",
       {kHuman, kDummy, kDummy},
       {false, true, true},
       GamePhase::Main,
       false,
       true},
      {"claim phase", {kDummy, kDummy}, {true, true}, GamePhase::Claim, false, false},
      {"scenario building", {kDummy, kDummy}, {true, true}, GamePhase::Main, true, false},
      {"countries but no army", {kHard, kHuman}, {true, true}, GamePhase::Main, false, true, false},
  };
  for (const StalledCase &c : cases) {
    Game game;
    for (std::size_t seat = 0; seat < c.seats.size(); ++seat) {
      game.Players[static_cast<int>(seat)].PType = c.seats[seat];
      game.Players[static_cast<int>(seat)].CountryCount = c.holds[seat] ? 21 : 0;
      game.Players[static_cast<int>(seat)].Armies = c.holds[seat] && c.armed ? 40 : 0;
    }
    game.Phase = c.gamePhase;
    game.ScenarioMode = c.scenario;
    EXPECT_EQ(NoSeatCanAttack(game), c.expected) << c.name;
  }
}

// With a pacing front end, PlayStartedGame returns LimitReached, leaving a game of three dummies
// under way. EndStalledGame then shows one message and the statistics and ends the game, and the
// loop reports NotRunning afterwards.
TEST(EndStalledGame, SaysSoShowsTheStatisticsAndLeavesNoGameUnderWay) {
  TableGame table(29);
  table.ui.pacesLoop = true;
  table.Start({kDummy, kDummy, kDummy});
  Game &game = table.game;
  EXPECT_EQ(PlayStartedGame(table.ctx), LoopStatus::LimitReached);
  Recount(game);
  ASSERT_TRUE(NoSeatCanAttack(game));
  EXPECT_TRUE(GameUnderWay(game));
  EndStalledGame(table.ctx);
  ASSERT_EQ(table.ui.messages.size(), 1u);
  EXPECT_EQ(table.ui.messages[0].text, "No seat left in play can attack: the game ends here.");
  EXPECT_EQ(table.ui.statisticsShown, 1);
  EXPECT_FALSE(GameUnderWay(game));
  EXPECT_EQ(PlayRounds(table.ctx), LoopStatus::NotRunning);
}

// A scenario loaded for play on which every seat is passed over: the first
// round would play no turn, nor would any after it. The game ends at once as
// a stalled one, with no winner named.
TEST(PlayRounds, AGameInWhichNoSeatCanTakeATurnEndsStalled) {
  // Each board in kStalledBoards is loaded on Hard, Human and Medium seats and started with
  // StartGame(…, true). The loop ends it as Stalled before any round is counted, with the stalled
  // message and the statistics as the only output.
  for (const testing::StalledBoard &board : testing::kStalledBoards) {
    TableGame table(13);
    table.SetSeats({kHard, kHuman, kMedium});
    Game &game = table.game;
    for (int c = 0; c < kCountries; ++c) {
      SetOwner(game, c, board.owner(c));
      SetArmies(game, c, board.armies(c));
    }
    ASSERT_TRUE(StartGame(table.ctx, true)) << board.name;
    EXPECT_EQ(PlayRounds(table.ctx, {.maxRounds = 50}), LoopStatus::Stalled) << board.name;
    ASSERT_EQ(table.ui.messages.size(), 1u) << board.name;
    EXPECT_EQ(table.ui.messages[0].text, "No seat left in play can attack: the game ends here.")
        << board.name;
    EXPECT_EQ(table.ui.statisticsShown, 1) << board.name;
    EXPECT_EQ(game.Loop.RoundsPlayed, 0) << board.name;
    EXPECT_FALSE(game.Loop.Running) << board.name;
    EXPECT_FALSE(GameUnderWay(game)) << board.name;
    EXPECT_EQ(PlayRounds(table.ctx), LoopStatus::NotRunning) << board.name;
  }
}

// The window plays one turn per pass of its event loop; the game must be the
// very game one long call plays.
TEST(PlayStartedGame, APacingFrontEndGetsTheSameGameOneTurnAtATime) {
  // The same seed and seats are played twice. The first game runs to GameOver in one
  // PlayStartedGame call. In the paced game, PlayStartedGame plays no turn and one-turn PlayRounds
  // calls follow until the status leaves LimitReached. Turn logs, the last message, the turn count
  // and the army history must all match.
  TableGame whole(31);
  whole.Start({kHard, kMedium, kHard, kDummy});
  ASSERT_EQ(PlayStartedGame(whole.ctx), LoopStatus::GameOver);

  TableGame paced(31);
  paced.ui.pacesLoop = true;
  paced.Start({kHard, kMedium, kHard, kDummy});
  ASSERT_EQ(PlayStartedGame(paced.ctx), LoopStatus::LimitReached);
  EXPECT_EQ(paced.game.Loop.TurnsPlayed, 0);
  LoopStatus status = LoopStatus::LimitReached;
  int calls = 0;
  // The cap of 100000 calls keeps a loop that never ends from hanging the test.
  while (status == LoopStatus::LimitReached && calls < 100000) {
    const int before = paced.game.Loop.TurnsPlayed;
    status = PlayRounds(paced.ctx, {.maxTurns = 1});
    EXPECT_LE(paced.game.Loop.TurnsPlayed, before + 1);
    ++calls;
  }
  EXPECT_EQ(status, LoopStatus::GameOver);
  EXPECT_EQ(paced.ui.turnLogs, whole.ui.turnLogs);
  EXPECT_EQ(paced.ui.messages.back().text, whole.ui.messages.back().text);
  EXPECT_EQ(paced.game.Loop.TurnsPlayed, whole.game.Loop.TurnsPlayed);
  EXPECT_EQ(paced.game.ArmyHistory, whole.game.ArmyHistory);
}

} // namespace
} // namespace kordanth
