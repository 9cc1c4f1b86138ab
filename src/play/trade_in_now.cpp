#include "play/trade_in_now.h"

#include "cards/cards.h"
#include "play/round_loop.h"

namespace kordanth {

void TradeInNow(Context &ctx) {
  if (!HumanTurnRunning(ctx.game))
    return;
  const int seat = ctx.game.CurrentPlayer;
  TradeCards(ctx, seat, false);
  ctx.ui.UpdateCardsLabel(seat);
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateAllocation(seat);
}

} // namespace kordanth
