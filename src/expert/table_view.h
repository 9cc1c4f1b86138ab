// What a seat sees at the table, and nothing more: the board, the seats and
// their levels, every seat's number of cards, its own cards, the cards traded
// in. The Expert decides from this alone, so that its choice cannot depend on
// the game's generator, another seat's hand or the order of the pile.
#pragma once

#include <cstdint>

#include "model/game_state.h"
#include "model/random.h"

namespace kordanth {

// A digest of everything the seat sees; the same for two games that differ
// only in what it cannot see. Seeds the seat's own generator, so the same
// position always gets the same thoughts.
std::uint64_t SeenPositionKey(const Game &game, int seat);

// Deals the cards the seat has not seen (the other seats' hands and the
// pile) afresh from gen: each other seat keeps its number of cards. Which
// cards were in which hand before does not matter to the result, only which
// cards the seat has seen.
void ImagineHiddenCards(Game &game, int seat, Generator &gen);

// Mixes two numbers into a well-spread third (the finaliser of SplitMix64).
std::uint64_t MixKeys(std::uint64_t a, std::uint64_t b);

} // namespace kordanth
