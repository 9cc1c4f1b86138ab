// One step of a turn as the engine plays it, with the board's values right
// after it, so that a front end can show the turn again step by step without
// running any rule itself.
#pragma once

#include "model/dice_throw.h"

namespace kordanth {

enum class StepKind {
  Placement, // Armies placed on To
  Exchange,  // one throw of an attack from From on To
  Conquest,  // To taken, Armies moved in from From
  Move,      // Armies moved from From to To
  Trade,     // a set of cards traded for Armies
};

// A country as a step left it.
struct CountryAfter {
  int Owner = -1;
  int Armies = 0;
};

struct TurnStep {
  StepKind Kind = StepKind::Placement;
  int Seat = -1;
  int From = -1; // -1 for a placement or a trade
  int To = -1;   // -1 for a trade
  int Armies = 0;
  // An exchange's throw and what each side lost by it.
  DiceThrow Dice;
  int AttackerLost = 0;
  int DefenderLost = 0;
  CountryAfter FromAfter;
  CountryAfter ToAfter;
};

} // namespace kordanth
