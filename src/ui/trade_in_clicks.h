// A left click on "Cards Possesed:", on the hand or on the trade-in count
// trades the playing human seat's sets in at once.
#pragma once

#include <QObject>

#include <functional>

#include "model/front_end.h"

namespace kordanth {

class MainWindow;

class TradeInClicks : public QObject {
public:
  // The clicks reach ctx for as long as this lives, and no longer.
  TradeInClicks(MainWindow &window, Context &ctx);
  // Each click calls clicked instead.
  TradeInClicks(MainWindow &window, std::function<void()> clicked);
};

} // namespace kordanth
