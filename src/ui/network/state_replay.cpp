#include "ui/network/state_replay.h"

#include "net/remote_action.h"
#include "play/round_loop.h"
#include "storage/saved_game.h"

namespace kordanth {

namespace {

// More turns than any round of seven seats plays between two states.
constexpr int kMostTurns = 64;

} // namespace

bool PlayTowards(Context &ctx, int seat, const std::optional<PlayerAction> &own,
                 const std::string &target) {
  const auto reached = [&] { return ExactSavedGameText(ctx.game, ctx.gen) == target; };
  // The own click first, also one the rules refuse: it changes nothing but
  // has its hint to show.
  if (own) {
    if (ApplyRemoteAction(ctx, seat, *own))
      return false;
  } else if (reached()) {
    return true;
  } else if (HumanTurnRunning(ctx.game) && ctx.game.Loop.WaitingSeat != seat) {
    if (ApplyRemoteAction(ctx, ctx.game.Loop.WaitingSeat, PlayerAction{ActionKind::EndTurn}))
      return false;
  }
  for (int turn = 0; turn < kMostTurns && !reached(); ++turn) {
    if (!ctx.game.Loop.Running || HumanTurnRunning(ctx.game))
      return false;
    PlayRounds(ctx, {.maxTurns = 1});
  }
  return reached();
}

} // namespace kordanth
