#pragma once

#include "model/front_end.h"

namespace kordanth {

// One attack from country `from` on neighbouring enemy country `to`; exchanges
// repeat only for a human attacker fighting till death.
void Fight(Context &ctx, int from, int to, bool tillDeath);

} // namespace kordanth
