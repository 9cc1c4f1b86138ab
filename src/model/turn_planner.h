// The decisions of a computer seat that plans its moves (the Expert level)
// rather than scoring them by fixed tables. The round loop asks it through
// this port; the planner itself lives in a layer above the loop, since it
// plays games on in its head with the loop's own rules.
#pragma once

namespace kordanth {

struct Context;

class TurnPlanner {
public:
  virtual ~TurnPlanner() = default;
  // Before the seat's turn is prepared: whether it keeps a set it need not
  // trade yet (a hand of at most four cards), as the Trade Late option does.
  virtual bool TradesLate(Context &ctx, int seat) = 0;
  // The seat's whole turn from its placement on (or its claim), as the
  // computer turn plays one, with the same steps, log and display calls.
  virtual void PlayTurn(Context &ctx, int seat, bool show) = 0;
};

} // namespace kordanth
