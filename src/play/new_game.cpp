#include "play/new_game.h"

#include <algorithm>

#include "cards/cards.h"
#include "model/board.h"
#include "model/random.h"
#include "model/rounding.h"
#include "play/options.h"
#include "rules/reinforcements.h"

namespace kordanth {

namespace {

using SeatTypes = std::array<PlayerType, kSeats>;

void ResetSeats(Game &game) {
  game.ActiveCount = 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    Player &player = game.Players[seat];
    player.Pool = 0;
    player.Selected = -1;
    player.Target = -1;
    player.FreeMove = -1;
    player.AttackStyle = AttackStyle::Agressive;
    player.DefenceStyle = DefenceStyle::Risky;
    player.Conquered = false;
    player.TradeLate = false;
    if (IsActive(player.PType))
      ++game.ActiveCount;
  }
}

// Draws seats until one that plays comes up.
int DrawActiveSeat(Context &ctx) {
  int seat = 0;
  do {
    seat = RandomBelow(ctx.gen, kSeats);
  } while (!IsActive(ctx.game.Players[seat].PType));
  return seat;
}

// Each seat gets CInt(42 / seats) countries (an exact half goes to the even
// neighbour: 4 seats get 10 each), the few left over go to random seats.
void DealCountries(Context &ctx) {
  Game &game = ctx.game;
  for (int country = 0; country < kCountries; ++country) {
    SetOwner(game, country, kNobody);
    SetArmies(game, country, 1);
    ctx.ui.SetCountryFrame(country, false);
  }
  const int share = CInt(double(kCountries) / game.ActiveCount);
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!IsActive(game.Players[seat].PType))
      continue;
    for (int dealt = 0; dealt < share; ++dealt) {
      int country = 0;
      do {
        country = RandomBelow(ctx.gen, kCountries);
      } while (CountryAt(game, country).Owner != kNobody);
      SetOwner(game, country, seat);
    }
  }
  for (int country = 0; country < kCountries; ++country) {
    if (CountryAt(game, country).Owner == kNobody)
      SetOwner(game, country, DrawActiveSeat(ctx));
  }
}

void SetUpDealtMap(Context &ctx, bool resume) {
  Game &game = ctx.game;
  if (!resume)
    DealCountries(ctx);
  Recount(game);
  game.Phase = GamePhase::Main;
  if (game.FortifyAtStart) {
    const int startArmies = kStartArmiesBySeats[static_cast<std::size_t>(game.ActiveCount)];
    for (int seat = 0; seat < kSeats; ++seat)
      game.Players[seat].StartArmiesLeft = startArmies;
  }
}

// An empty map, for the claim phase or for building a scenario.
void SetUpEmptyMap(Game &game, bool resume) {
  if (!resume) {
    for (int country = 0; country < kCountries; ++country) {
      SetOwner(game, country, kNobody);
      SetArmies(game, country, 0);
    }
  }
  if (!game.ScenarioMode)
    game.Phase = GamePhase::Claim;
}

void DrawTurnOrder(Context &ctx) {
  Game &game = ctx.game;
  game.TurnOrder[0] = DrawActiveSeat(ctx);
  for (std::size_t i = 1; i < kSeats; ++i)
    game.TurnOrder[i] = (game.TurnOrder[i - 1] + 1) % kSeats;
}

} // namespace

bool StartGame(Context &ctx, bool resume) {
  Game &game = ctx.game;
  SeatTypes types{};
  for (int seat = 0; seat < kSeats; ++seat)
    types[static_cast<std::size_t>(seat)] = game.Players[seat].PType;
  if (!resume && !ctx.ui.ChooseSeats(types))
    return false;
  // Without a seat that plays there is nothing to deal to and no first seat to draw.
  if (std::none_of(types.begin(), types.end(), IsActive))
    return false;
  for (int seat = 0; seat < kSeats; ++seat)
    game.Players[seat].PType = types[static_cast<std::size_t>(seat)];

  ResetSeats(game);
  InitCards(game);
  if (game.RandomSetup && !game.ScenarioMode) {
    SetUpDealtMap(ctx, resume);
  } else {
    SetUpEmptyMap(game, resume);
  }
  DrawTurnOrder(ctx);
  SelectStep(ctx, 1);
  game.Round = 1;
  StartRoundLoop(game);
  ctx.ui.UpdateAllDisplay();
  ctx.ui.ShowNewGame();
  return true;
}

LoopStatus NewGameCommand(Context &ctx) {
  Game &game = ctx.game;
  const bool keepStanding = GameUnderWay(game) || game.ScenarioMode;
  if (keepStanding && ctx.ui.Message("Abort Current Game?", kAppTitle, Buttons::YesNo,
                                     Icon::Question) != Answer::Yes) {
    return Standing(game);
  }
  if (game.ScenarioMode) {
    game.ScenarioMode = false;
    ctx.ui.SyncMenus();
  }
  SelectStep(ctx, 1);
  if (!StartGame(ctx, false)) {
    return Standing(game);
  }
  return PlayStartedGame(ctx);
}

} // namespace kordanth
