// The Expert's turn: the same steps, log and display as the Hard player's,
// with every choice made by a Decider over the moves the Expert considers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "expert/move_search.h"

namespace kordanth {

// The questions a turn asks, which keep the answers to different questions
// about one position apart.
enum class Question : std::uint8_t { Claim, StartArmy, Trade, Placement, Attack, MoveIn, FreeMove };

// Picks one of the considered moves (index 0 is the Hard player's choice)
// for the game as it stands.
using Decider = std::function<int(const Game &game, int seat, Question question,
                                  const std::vector<ConsideredMove> &moves)>;

void PlayExpertTurn(Context &ctx, int seat, bool show, const Decider &decide);
// Whether the seat keeps a set it need not trade yet.
bool ExpertTradesLate(Context &ctx, int seat, const Decider &decide);

} // namespace kordanth
