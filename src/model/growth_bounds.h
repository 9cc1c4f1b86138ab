// How far the values that grow with play may go. A saved game holds each of
// them (beyond 16 bits in full after line 950) and its reader takes them up
// to these bounds, so play stops each at its bound: a game loaded with every
// value at its bound plays on into values it can save again.
// - The round grows by one a round and stops at kMostSavedValue, which a
//   game would take 100 million rounds to reach.
// - The trade-in count grows by one a trade and stops at kMostTradeIns. A
//   trade takes three cards, and a seat draws at most one a turn, so no game
//   comes near; the armies a trade gives grow with the count, and there are
//   about 50000, which a seat places one by one in a moment.
// - A seat's armies, on the board and in its pool, grow only when its pool
//   is given armies (reinforcements, trade-ins): conquests move armies and
//   battles remove them. A pool is given no more than brings the seat to
//   kMostArmiesPerSeat, so no country, seat total or history entry (a seat's
//   armies and pool) passes it, and the board holds at most seven times it,
//   which sums over the board take.
// - The round loop's counts of rounds and turns stop at kMostLoopCount.
#pragma once

#include "model/game_state.h"

namespace kordanth {

inline constexpr int kMostSavedValue = 100'000'000;
inline constexpr int kMostArmiesPerSeat = kMostSavedValue;
inline constexpr int kMostTradeIns = 10'000;
inline constexpr int kMostLoopCount = 1'000'000'000;

// count + 1, or count once it has reached most.
constexpr int CountedUp(int count, int most) { return count < most ? count + 1 : count; }

// pool, a pool player is to be given, cut so that its pool and armies stay
// within kMostArmiesPerSeat; the pool it has already is kept.
inline int BoundedPool(const Player &player, int pool) {
  return MaxOf(player.Pool, MinOf(pool, kMostArmiesPerSeat - player.Armies));
}

} // namespace kordanth
