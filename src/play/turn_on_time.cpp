#include "play/turn_on_time.h"

#include <array>

#include "computer/computer_turn.h"
#include "computer/evaluation.h"
#include "model/step_report.h"
#include "play/human_turn.h"
#include "play/round_loop.h"

namespace kordanth {

namespace {

// Where the Hard player puts the one army of a claim or a start-army turn;
// -1 for nowhere.
int HardChoiceOfOne(Game &game, int seat) {
  if (game.Phase != GamePhase::Main)
    return ClaimChoice(game);
  EvaluateMap(game, seat);
  return PlacementChoice(game, ContinentScores(game, seat)).Next();
}

void PlacePoolAsHard(Context &ctx, int seat) {
  Game &game = ctx.game;
  EvaluateMap(game, seat);
  std::array<int, kCountries> placed{};
  PlacePool(ctx, seat, ContinentScores(game, seat), placed);
  for (int c = 0; c < kCountries; ++c) {
    if (placed[At(c)] == 0)
      continue;
    ReportStep(ctx, StepKind::Placement, seat, -1, c, placed[At(c)]);
    ctx.ui.UpdateCountry(c);
  }
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateAllocation(seat);
}

} // namespace

bool EndTurnOnTime(Context &ctx) {
  Game &game = ctx.game;
  if (!HumanTurnRunning(game))
    return false;
  const int seat = game.Loop.WaitingSeat;
  const Player &player = game.Players[seat];
  if (!game.ScenarioMode) {
    if (game.Phase != GamePhase::Main || player.StartArmiesLeft > 0) {
      // The click places the one army and ends the turn by itself.
      if (const int c = HardChoiceOfOne(game, seat); c >= 0)
        CountryMouseUp(ctx, c, MouseButton::Left);
    } else if (player.Pool > 0) {
      PlacePoolAsHard(ctx, seat);
    }
  }
  if (HumanTurnRunning(game))
    EndTurnAction(ctx);
  return !HumanTurnRunning(game);
}

} // namespace kordanth
