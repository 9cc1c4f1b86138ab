#pragma once

#include "model/front_end.h"

namespace kordanth {

// One turn of a Hard, Medium or Dummy seat; show permits the turn-log box.
void ComputerTurn(Context &ctx, int seat, bool show);
void ClaimCountry(Context &ctx, int seat);
bool AttackStep(Context &ctx, int seat);
void FreeMoveStep(Context &ctx, int seat);

} // namespace kordanth
