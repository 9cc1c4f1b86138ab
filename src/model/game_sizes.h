// The sizes of the game's tables.
#pragma once

#include <cstddef>

namespace kordanth {

// The slot of a country, card, continent or seat number in the game's tables.
constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }

inline constexpr int kSeats = 7;
inline constexpr int kNobody = -1;
inline constexpr int kContinents = 6;
inline constexpr int kCountries = 42;      // map countries 0..41
inline constexpr int kCountryEntries = 44; // 42 and 43 stand for the two Wild cards
inline constexpr int kBorderSlots = 6;
inline constexpr int kCards = 44;
inline constexpr int kHandSlots = 12;
inline constexpr int kNoCard = -1; // an empty hand slot
inline constexpr int kHistoryRounds = 100;

} // namespace kordanth
