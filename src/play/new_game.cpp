#include "play/new_game.h"

#include <algorithm>

#include "cards/cards.h"
#include "model/board.h"
#include "model/random.h"
#include "model/rounding.h"
#include "model/text_catalogue.h"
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

// Sets up a game of these seats; false, with nothing changed, without a seat
// that plays.
bool SetUpGame(Context &ctx, const SeatTypes &types, bool resume) {
  Game &game = ctx.game;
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

// Out of scenario building, at step 1: where every new game begins.
void LeaveScenarioForNewGame(Context &ctx) {
  if (ctx.game.ScenarioMode) {
    ctx.game.ScenarioMode = false;
    ctx.ui.SyncMenus();
  }
  SelectStep(ctx, 1);
}

} // namespace

bool StartGame(Context &ctx, bool resume) {
  SeatTypes types{};
  for (int seat = 0; seat < kSeats; ++seat)
    types[static_cast<std::size_t>(seat)] = ctx.game.Players[seat].PType;
  if (!resume && !ctx.ui.ChooseSeats(types))
    return false;
  return SetUpGame(ctx, types, resume);
}

LoopStatus NewGameCommand(Context &ctx) {
  Game &game = ctx.game;
  const bool keepStanding = GameUnderWay(game) || game.ScenarioMode;
  if (keepStanding && ctx.ui.Message(Say(Text::AbortGame), kAppTitle, Buttons::YesNo,
                                     Icon::Question) != Answer::Yes) {
    return Standing(game);
  }
  LeaveScenarioForNewGame(ctx);
  if (!StartGame(ctx, false)) {
    return Standing(game);
  }
  return PlayStartedGame(ctx);
}

LoopStatus NewGameWithSeats(Context &ctx, const SeatTypes &types) {
  if (std::none_of(types.begin(), types.end(), IsActive))
    return LoopStatus::NotRunning;
  LeaveScenarioForNewGame(ctx);
  SetUpGame(ctx, types, false);
  return PlayStartedGame(ctx);
}

} // namespace kordanth
