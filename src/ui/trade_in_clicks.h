// A left click on "Cards Possesed:", on the hand or on the trade-in count
// trades the playing human seat's sets in at once, while a turn this window
// plays waits (turnWaits; by default any human turn).
#pragma once

#include <QObject>

#include <functional>

#include "model/front_end.h"

namespace kordanth {

class MainWindow;

// The clicks reach ctx for as long as this lives, and no longer.
class TradeInClicks : public QObject {
public:
  TradeInClicks(
      MainWindow &window, Context &ctx, std::function<bool()> turnWaits = [] { return true; });
};

} // namespace kordanth
