#include "play/round_loop.h"

#include <optional>

#include "cards/cards.h"
#include "computer/computer_turn.h"
#include "model/display_texts.h"
#include "model/growth_bounds.h"
#include "model/number_text.h"
#include "model/text_catalogue.h"
#include "rules/reinforcements.h"

namespace kordanth {

namespace {

// In the claim phase and while a scenario is built nobody holds armies yet, so
// there every seat with a player takes its turn; the armies test is for the
// main phase only.
bool PassedOver(const Game &game, int seat) {
  const Player &player = game.Players[seat];
  if (player.PType == PlayerType::None)
    return true;
  const bool mainPhase = game.Phase == GamePhase::Main && !game.ScenarioMode;
  return mainPhase && player.Armies <= 0;
}

// Every seat would be passed over: nothing changes from one round to the
// next, so no seat will ever take a turn again. Only a board with no army on
// any owned country, as a scenario file may hold, leaves the loop here.
bool NoSeatTakesATurn(const Game &game) {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!PassedOver(game, seat))
      return false;
  }
  return true;
}

// The end test at the top of a round. A board that nobody holds counts as
// over, but has no winner to announce: it ends as a stalled game does.
std::optional<LoopStatus> EndOfGame(Context &ctx) {
  Game &game = ctx.game;
  if (!IsGameOver(game) && !NoSeatTakesATurn(game))
    return std::nullopt;
  if (RulerOfTheWorld(game) == kNobody) {
    EndStalledGame(ctx);
    return LoopStatus::Stalled;
  }
  game.Loop.Running = false;
  AnnounceWinner(ctx);
  return LoopStatus::GameOver;
}

bool PlayedByHand(const Game &game, int seat, bool humansByComputer = false) {
  return (game.Players[seat].PType == PlayerType::Human && !humansByComputer) || game.ScenarioMode;
}

void BeginRound(Context &ctx) {
  Game &game = ctx.game;
  game.Loop.RoundShown = game.Round;
  ctx.ui.SetEndButton(EndButtonText(game));
  game.Loop.InRound = true;
  game.Loop.Position = 0;
  game.Loop.RoundsPlayed = CountedUp(game.Loop.RoundsPlayed, kMostLoopCount);
}

void EndRound(Game &game) {
  game.Round = CountedUp(game.Round, kMostSavedValue);
  game.Loop.InRound = false;
}

// A seat the planner plays; without a planner an Expert seat plays as Hard.
bool Planned(const Context &ctx, int seat) {
  return ctx.planner && ctx.game.Players[seat].PType == PlayerType::Expert;
}

// Recount, cards and reinforcements: everything before the seat plays.
void PrepareTurn(Context &ctx, int seat) {
  Game &game = ctx.game;
  Player &player = game.Players[seat];
  Recount(game);
  ctx.ui.UpdateFightStyle(seat);
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateAllocation(seat);
  const bool late = Planned(ctx, seat) && game.Phase == GamePhase::Main
                        ? ctx.planner->TradesLate(ctx, seat)
                        : player.TradeLate;
  TradeCards(ctx, seat, late);
  player.Pool = ArmiesForTurn(game, seat);
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateAllocation(seat);
  player.Selected = -1;
  player.Target = -1;
  player.FreeMove = -1;
  player.Conquered = false;
  // The round after the last start army is round 1.
  if (player.StartArmiesLeft == 1)
    game.Round = 0;
}

void PlayComputerTurn(Context &ctx, int seat) {
  Game &game = ctx.game;
  ctx.ui.SetCardsLabel("");
  ctx.ui.SetTradesLabel(PlainText(game.TradeInCount));
  const bool show = !game.QuickEnding || game.HumanAlive;
  if (Planned(ctx, seat))
    ctx.planner->PlayTurn(ctx, seat, show);
  else
    ComputerTurn(ctx, seat, show);
}

// What follows every turn: the claim phase may close, the history is written,
// the end test is made and a conquest earns its card. Moves the loop on.
void FinishTurn(Context &ctx) {
  Game &game = ctx.game;
  RoundLoopState &loop = game.Loop;
  const int seat = game.TurnOrder[static_cast<std::size_t>(loop.Position)];
  loop.TurnsPlayed = CountedUp(loop.TurnsPlayed, kMostLoopCount);
  if (game.Phase != GamePhase::Main)
    CheckClaimsDone(game);
  RecordHistory(game, seat, game.Round);
  if (IsGameOver(game)) {
    for (int later = loop.Position + 1; later < kSeats; ++later) {
      RecordHistory(game, game.TurnOrder[static_cast<std::size_t>(later)], game.Round);
    }
    Recount(game);
    // The final totals also stand in the next round's column.
    for (int each = 0; each < kSeats; ++each)
      RecordHistory(game, each, game.Round + 1);
    EndRound(game);
    return;
  }
  if (game.Players[seat].Conquered)
    DrawCard(ctx, seat);
  ++loop.Position;
}

} // namespace

LoopStatus PlayRounds(Context &ctx, const LoopLimits &limits) {
  Game &game = ctx.game;
  RoundLoopState &loop = game.Loop;
  if (!loop.Running)
    return LoopStatus::NotRunning;
  if (loop.WaitingSeat != kNobody) {
    if (game.CurrentPlayer >= 0)
      return LoopStatus::HumanTurn;
    loop.WaitingSeat = kNobody;
    FinishTurn(ctx);
  }
  for (int turns = 0;;) {
    if (!loop.InRound) {
      if (const std::optional<LoopStatus> ended = EndOfGame(ctx))
        return *ended;
      if (loop.RoundsPlayed >= limits.maxRounds)
        return LoopStatus::LimitReached;
      BeginRound(ctx);
    }
    if (loop.Position == kSeats) {
      EndRound(game);
      continue;
    }
    const int seat = game.TurnOrder[static_cast<std::size_t>(loop.Position)];
    if (PassedOver(game, seat)) {
      RecordHistory(game, seat, game.Round);
      ++loop.Position;
      continue;
    }
    if (turns == limits.maxTurns)
      return LoopStatus::LimitReached;
    ++turns;
    PrepareTurn(ctx, seat);
    if (PlayedByHand(game, seat, limits.humansByComputer)) {
      ctx.ui.UpdateCardsLabel(seat);
      loop.WaitingSeat = seat;
      game.CurrentPlayer = seat;
      return LoopStatus::HumanTurn;
    }
    PlayComputerTurn(ctx, seat);
    FinishTurn(ctx);
  }
}

bool HandWaitingTurnToComputer(Context &ctx) {
  Game &game = ctx.game;
  if (!HumanTurnRunning(game) || PlayedByHand(game, game.Loop.WaitingSeat))
    return false;
  const int seat = game.Loop.WaitingSeat;
  Player &player = game.Players[seat];
  // What the player had begun (a selection, an attack's target, the free
  // move) is dropped; the computer starts from the board as it stands.
  if (player.Selected >= 0)
    ctx.ui.SetCountryFrame(player.Selected, false);
  player.Selected = -1;
  player.Target = -1;
  player.FreeMove = -1;
  game.CurrentPlayer = -1;
  PlayComputerTurn(ctx, seat);
  return true;
}

LoopStatus PlayStartedGame(Context &ctx) {
  const int turnsNow = ctx.ui.PacesRoundLoop() ? 0 : INT_MAX;
  return PlayRounds(ctx, {.maxTurns = turnsNow});
}

void StartRoundLoop(Game &game) {
  game.Loop = RoundLoopState{};
  game.Loop.Running = true;
}

bool HumanTurnRunning(const Game &game) {
  return game.Loop.Running && game.Loop.WaitingSeat != kNobody && game.CurrentPlayer >= 0;
}

LoopStatus Standing(const Game &game) {
  return HumanTurnRunning(game) ? LoopStatus::HumanTurn : LoopStatus::NotRunning;
}

bool NoSeatCanAttack(const Game &game) {
  if (game.Phase != GamePhase::Main || game.ScenarioMode)
    return false;
  for (int seat = 0; seat < kSeats; ++seat) {
    const Player &player = game.Players[seat];
    if (IsActive(player.PType) && player.PType != PlayerType::Dummy && player.CountryCount > 0 &&
        player.Armies > 0) {
      return false;
    }
  }
  return true;
}

void EndStalledGame(Context &ctx) {
  ctx.game.Loop.Running = false;
  ctx.ui.Message(Say(Text::NoAttackLeft), kAppTitle, Buttons::Ok, Icon::Exclamation);
  ctx.ui.ShowStatistics();
}

bool GameUnderWay(const Game &game) {
  const bool stalledAndEnded = !game.Loop.Running && NoSeatCanAttack(game);
  return !IsGameOver(game) && !stalledAndEnded;
}

void CheckClaimsDone(Game &game) {
  game.Phase = GamePhase::Main;
  for (int country = 0; country < kCountries; ++country) {
    if (game.Countries[static_cast<std::size_t>(country)].Owner == kNobody) {
      game.Phase = GamePhase::Claim;
      return;
    }
  }
  if (game.FortifyAtStart) {
    for (int seat = 0; seat < kSeats; ++seat) {
      game.Players[seat].StartArmiesLeft =
          kStartArmiesBySeats[static_cast<std::size_t>(game.ActiveCount)];
    }
  }
  // The round in which the last country was claimed is followed by round 1.
  game.Round = 0;
}

void RecordHistory(Game &game, int seat, int round) {
  const Player &player = game.Players[seat];
  if (game.Phase != GamePhase::Main || player.StartArmiesLeft != 0 || game.ScenarioMode)
    return;
  const auto column = static_cast<std::size_t>(round % kHistoryRounds);
  game.ArmyHistory[column][static_cast<std::size_t>(seat)] = player.Armies;
  game.CountryHistory[column][static_cast<std::size_t>(seat)] = player.CountryCount;
}

void AnnounceWinner(Context &ctx) {
  const int winner = ctx.game.Countries[0].Owner;
  const std::string text =
      Say(Text::TheEnd, SignedText(winner + 1), ctx.game.Players[winner].Symbol);
  ctx.ui.Tell(text, kAppTitle, Buttons::Ok, Icon::Exclamation,
              [&ui = ctx.ui](Answer) { ui.ShowStatistics(); });
}

} // namespace kordanth
