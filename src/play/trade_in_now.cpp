#include "play/trade_in_now.h"

#include "cards/cards.h"
#include "model/game_sizes.h"
#include "model/text_catalogue.h"
#include "play/round_loop.h"
#include "play/turn_hints.h"

namespace kordanth {

void TradeInNow(Context &ctx) {
  if (!HumanTurnRunning(ctx.game))
    return;
  const int seat = ctx.game.CurrentPlayer;
  // A trade always gives up cards (the trade-in count may stand at its bound).
  const int cardsBefore = ctx.game.HandSize[At(seat)];
  TradeCards(ctx, seat, false);
  if (ctx.game.HandSize[At(seat)] == cardsBefore)
    ctx.ui.ShowHint(Say(ctx.game.HandSize[At(seat)] == 0 ? kHintNoCards : kHintNoSet));
  else
    ctx.ui.ShowHint("");
  ctx.ui.UpdateCardsLabel(seat);
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateAllocation(seat);
}

} // namespace kordanth
