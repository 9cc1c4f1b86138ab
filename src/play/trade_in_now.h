// The trade-in-now action of the cards labels: a click on "Cards Possesed:",
// on the hand or on the trade-in count trades every set in at once, whatever
// the seat's card policy says. A click that trades nothing says why.
#pragma once

#include "model/front_end.h"

namespace kordanth {

// Only while a human turn waits; otherwise nothing. CurrentPlayer alone is not
// enough: it keeps naming the last human seat after its game was replaced or
// ended, and that seat's cards must not be traded then.
void TradeInNow(Context &ctx);

} // namespace kordanth
