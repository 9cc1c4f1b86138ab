/*
 * Joins the clicked signal of the cards title, the hand and the trade-in count to one callback.
 * The engine constructor makes that callback trade in at once, but only while turnWaits holds, and
 * then runs traded.
 */
#include "ui/input/trade_in_clicks.h"

#include "play/trade_in_now.h"
#include "ui/board/main_window.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

TradeInClicks::TradeInClicks(MainWindow &window, Context &ctx, std::function<bool()> turnWaits,
                             std::function<void()> traded)
    : TradeInClicks(window, [&ctx, turnWaits, traded] {
        if (!turnWaits())
          return;
        TradeInNow(ctx);
        traded();
      }) {}

TradeInClicks::TradeInClicks(MainWindow &window, std::function<void()> clicked) {
  for (OutlinedLabel *label : {window.cardsTitle(), window.cardsLabel(), window.tradesLabel()})
    connect(label, &OutlinedLabel::clicked, this, clicked);
}

} // namespace kordanth
