// The board of PlayingTable::PlayFrom(ByParity, ...): seat 0 (human) holds the
// even countries, the Dummy seat 1 the odd ones, so no continent is held
// whole and seat 0 starts its turn with 21 / 3 = 7 armies to place.
#pragma once

namespace kordanth::testing {

// California borders British Columbia (own), Manitoba and Appalachia (enemies).
inline constexpr int kCalifornia = 4, kAppalachia = 5, kBritishColumbia = 6, kManitoba = 7;

inline int ByParity(int country) { return country % 2; }

} // namespace kordanth::testing
