// Hands a step of a turn to the front end with its two countries as they now
// stand. Built on the stack: a front end that ignores steps costs one call.
#pragma once

#include "model/front_end.h"

namespace kordanth {

inline CountryAfter CountryNow(const Game &game, int country) {
  if (country < 0 || country >= kCountries)
    return {};
  const Country &place = game.Countries[static_cast<std::size_t>(country)];
  return {place.Owner, place.Armies};
}

// step's countries are read from the game as they now stand.
inline void ReportStep(Context &ctx, TurnStep &step) {
  step.FromAfter = CountryNow(ctx.game, step.From);
  step.ToAfter = CountryNow(ctx.game, step.To);
  ctx.ui.TurnStepTaken(step);
}

// A step without dice: from or to is -1 when it has none.
inline void ReportStep(Context &ctx, StepKind kind, int seat, int from, int to, int armies) {
  TurnStep step;
  step.Kind = kind;
  step.Seat = seat;
  step.From = from;
  step.To = to;
  step.Armies = armies;
  ReportStep(ctx, step);
}

} // namespace kordanth
