// kordanth-sim --odds: the exact odds of one fight till death instead of games.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/game_state.h"

namespace kordanth {

struct OddsRequest {
  int attackers = 0;
  int defenders = 0;
  AttackStyle attack = AttackStyle::Agressive;
  DefenceStyle defence = DefenceStyle::Risky;
};

// --odds, --attack-style and --defence-style: the options of the odds mode,
// which takes no game options.
bool IsOddsOption(std::string_view option);

// Reads every argument after the program's name. Returns an error text, or
// nothing when the request is good.
std::optional<std::string> ParseOddsArguments(int argc, char **argv, OddsRequest &request);

// "win P lost-attacker X lost-defender Y", six decimals each, with a line end.
std::string OddsLine(const OddsRequest &request);

} // namespace kordanth
