#include "cards/trade_in_now.h"

#include "cards/cards.h"

namespace kordanth {

// Trades every set the current player may, with no late rule, then refreshes that seat's cards,
// stats and allocation; with no current seat it does nothing.
void TradeInNow(Context &ctx) {
  const int seat = ctx.game.CurrentPlayer;
  if (seat < 0)
    return;
  TradeCards(ctx, seat, false);
  ctx.ui.UpdateCardsLabel(seat);
  ctx.ui.UpdateStats(seat);
  ctx.ui.UpdateAllocation(seat);
}

} // namespace kordanth
