// A left click on "Cards Possesed:", on the hand or on the trade-in count
// trades the playing human seat's sets in at once.
#pragma once

#include "model/front_end.h"

namespace kordanth {

class MainWindow;

// ctx must outlive the window's labels.
void ConnectTradeInClicks(MainWindow &window, Context &ctx);

} // namespace kordanth
