// The only operations that write the countries' owners and armies. Each but
// PutCountry keeps the board's tally (model/board_tally.h) as it goes, so
// that nothing has to walk the map to learn a seat's totals. Countries are
// the map's 0..41; seats are 0..6 or kNobody.
#pragma once

#include "model/checks.h"
#include "model/game_state.h"

namespace kordanth {

namespace board_detail {
inline void AddArmies(Game &game, int country, int n);
} // namespace board_detail

// The operations below, and no other code, write the owners, the armies and
// the tally (model/owned.h).
class BoardKey {
  BoardKey() = default;
  friend void board_detail::AddArmies(Game &game, int country, int n);
  friend void SetOwner(Game &game, int country, int seat);
  friend void TallyBoard(Game &game);
  friend void PutCountry(Game &game, int country, int owner, int armies);
  friend void ClearChangedCountries(Game &game);
};

namespace board_detail {

inline bool IsMapCountry(int country) { return country >= 0 && country < kCountries; }

// The one place where a country's armies change in play.
inline void AddArmies(Game &game, int country, int n) {
  KORDANTH_EXPECT(IsMapCountry(country));
  const BoardKey key;
  Country &here = game.Countries[static_cast<std::size_t>(country)];
  KORDANTH_EXPECT(here.Armies + n >= 0);
  here.Armies.Write(key) += n;
  BoardTally &tally = game.Tally.Write(key);
  tally.Armies[static_cast<std::size_t>(here.Owner + 1)] += n;
  tally.ChangedArmies |= std::uint64_t{1} << country;
}

} // namespace board_detail

// Adds n >= 0 armies to the country.
inline void PlaceArmies(Game &game, int country, int n) {
  KORDANTH_EXPECT(n >= 0);
  board_detail::AddArmies(game, country, n);
}
// Takes n armies off the country, 0 <= n <= its armies.
inline void TakeArmies(Game &game, int country, int n) {
  KORDANTH_EXPECT(n >= 0);
  board_detail::AddArmies(game, country, -n);
}
// Moves n armies between two countries, 0 <= n <= the armies at from.
inline void MoveArmies(Game &game, int from, int to, int n) {
  TakeArmies(game, from, n);
  PlaceArmies(game, to, n);
}
// Sets the country's armies to n >= 0.
inline void SetArmies(Game &game, int country, int n) {
  KORDANTH_EXPECT(n >= 0 && board_detail::IsMapCountry(country));
  board_detail::AddArmies(game, country,
                          n - game.Countries[static_cast<std::size_t>(country)].Armies);
}
// Gives the country, and the armies on it, to seat.
void SetOwner(Game &game, int country, int seat);

// Puts an owner and armies on any of the entries 0..43 as they are, the tally
// left behind: for a board read from a file or set up whole, which
// TallyBoard then counts.
void PutCountry(Game &game, int country, int owner, int armies);

// Counts the tally afresh from the map: after the countries or their borders
// were filled as a whole (a map or a saved game read, a position set up by
// hand). Every country counts as changed.
void TallyBoard(Game &game);
// The tally counted afresh, for checking the one the board keeps; the
// changed bits are copied.
BoardTally CountedTally(const Game &game);

// Clears the tally's bits of changed countries, once the computer players
// have re-rated around them.
void ClearChangedCountries(Game &game);

inline int TallyArmies(const Game &game, int seat) { return game.Tally->Armies[seat + 1]; }
inline int TallyCountries(const Game &game, int seat) { return game.Tally->Countries[seat + 1]; }
inline int TallyCountries(const Game &game, int seat, int continent) {
  return game.Tally->ContinentCountries[seat + 1][continent];
}
inline std::uint64_t OwnedCountries(const Game &game, int seat) {
  return game.Tally->Owned[seat + 1];
}
// One bit per continent the seat holds every country of.
inline std::uint8_t WholeContinents(const Game &game, int seat) {
  return game.Tally->WholeContinents[seat + 1];
}

} // namespace kordanth
