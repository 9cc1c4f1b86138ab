/*
 * Checks that a remote click comes from the seat whose own human turn the game is waiting for,
 * then passes it to the same handlers a click on the window uses. Every refusal comes before any
 * handler runs, so a refused action changes nothing.
 */
#include "net/remote_action.h"

#include "play/round_loop.h"
#include "play/trade_in_now.h"

namespace kordanth {

// A negative seat never waits. The round loop's waiting seat and the current player must both be
// this seat.
bool SeatsTurnWaits(const Game &game, int seat) {
  return seat >= 0 && HumanTurnRunning(game) && game.Loop.WaitingSeat == seat &&
         game.CurrentPlayer == seat;
}

std::optional<std::string> RemoteTurnProblem(const Game &game, int seat) {
  if (!SeatsTurnWaits(game, seat))
    return "it is not the turn of Player " + std::to_string(seat + 1);
  // A scenario is refused even during the seat's own turn.
  if (game.ScenarioMode)
    return std::string("a scenario is not built over the network");
  return std::nullopt;
}

std::optional<std::string> ApplyRemoteAction(Context &ctx, int seat, const PlayerAction &action) {
  if (auto problem = RemoteTurnProblem(ctx.game, seat))
    return problem;
  switch (action.kind) {
  // Falls through to the success result, so a press is accepted but changes nothing on the host.
  case ActionKind::Press:
    // A press only shows the information popup, on the player's own screen.
    break;
  case ActionKind::Release:
    CountryMouseUp(ctx, action.country, action.button);
    break;
  case ActionKind::MapRelease:
    BackgroundClick(ctx);
    break;
  case ActionKind::EndTurn:
    EndTurnAction(ctx);
    break;
  case ActionKind::TradeIn:
    TradeInNow(ctx);
    break;
  }
  return std::nullopt;
}

} // namespace kordanth
