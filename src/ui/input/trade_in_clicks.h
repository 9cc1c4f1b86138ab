// A left click on "Cards Possesed:", on the hand or on the trade-in count
// trades the playing human seat's sets in at once, while a turn this window
// plays waits (turnWaits; by default any human turn), or hands the click to
// whoever acts on it.
#pragma once

#include <QObject>

#include <functional>

#include "model/front_end.h"

namespace kordanth {

class MainWindow;

class TradeInClicks : public QObject {
public:
  // The clicks reach ctx for as long as this lives, and no longer; traded
  // runs after each click that reached it.
  TradeInClicks(
      MainWindow &window, Context &ctx, std::function<bool()> turnWaits = [] { return true; },
      std::function<void()> traded = [] {});
  // Each click calls clicked instead.
  TradeInClicks(MainWindow &window, std::function<void()> clicked);
};

} // namespace kordanth
