#include "support/games_at_the_bounds.h"

#include <functional>

#include "model/board.h"
#include "model/growth_bounds.h"
#include "play/round_loop.h"
#include "rules/reinforcements.h"
#include "storage/saved_game.h"
#include "support/table_game.h"

namespace kordanth::testing {

namespace {

using namespace seat_types;

// Puts on one of seat's countries what brings its armies and pool to their bound.
void FillToTheBound(Game &game, int seat) {
  int first = -1;
  int others = 0;
  for (int c = 0; c < kCountries; ++c) {
    if (CountryAt(game, c).Owner != seat)
      continue;
    if (first < 0)
      first = c;
    else
      others += CountryAt(game, c).Armies;
  }
  SetArmies(game, first, kMostArmiesPerSeat - others - game.Players[seat].Pool);
}

void Tallied(Game &game) {
  TallyBoard(game);
  Recount(game);
}

void RoundAtTheBound(Game &game) { game.Round = game.Loop.RoundShown = kMostSavedValue; }
void TradesAtTheBound(Game &game) { game.TradeInCount = kMostTradeIns; }
void LoopCountsAtTheBound(Game &game) {
  game.Loop.RoundsPlayed = game.Loop.TurnsPlayed = kMostLoopCount;
}
// The two Dummies, whose turns never move armies one by one (the computer
// players place and split that way, which at these numbers takes minutes).
void ArmiesAtTheBound(Game &game) {
  FillToTheBound(game, 3);
  FillToTheBound(game, 4);
  Tallied(game);
}

} // namespace

std::vector<GameAtTheBounds> GamesAtTheBounds() {
  const std::pair<const char *, std::function<void(Game &)>> changes[] = {
      {"the round", RoundAtTheBound},
      {"the trade-in count", TradesAtTheBound},
      {"two seats' armies", ArmiesAtTheBound},
      {"the round loop's counts", LoopCountsAtTheBound},
      {"all at once",
       [](Game &game) {
         RoundAtTheBound(game);
         TradesAtTheBound(game);
         ArmiesAtTheBound(game);
         LoopCountsAtTheBound(game);
       }},
  };
  std::vector<GameAtTheBounds> games;
  for (const auto &[name, change] : changes) {
    TableGame table{4};
    table.Start({kHard, kMedium, kNone, kDummy, kDummy});
    // Few enough rounds that every seat still holds countries.
    PlayRounds(table.ctx, {.maxRounds = 2});
    PlayRounds(table.ctx, {.maxTurns = 2});
    change(table.game);
    games.push_back({name, ExactSavedGameText(table.game, table.gen)});
  }
  return games;
}

} // namespace kordanth::testing
