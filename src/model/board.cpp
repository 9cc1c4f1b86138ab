/*
 * Writes owners and armies while keeping the board tally in step. SetOwner moves one country's
 * counts from its old owner's entry to the new one; CountedTally and TallyBoard recount everything
 * from the map; PutCountry writes raw entries and leaves the tally to a later TallyBoard.
 */
#include "model/board.h"

namespace kordanth {

namespace {

using board_detail::IsMapCountry;

// The tally's entry for seat s is s + 1, with nobody's entry first, so this range covers every
// index.
bool IsSeatOrNobody(int seat) { return seat >= kNobody && seat < kSeats; }

std::uint64_t Bit(int country) { return std::uint64_t{1} << country; }

} // namespace

void SetOwner(Game &game, int country, int seat) {
  KORDANTH_EXPECT(IsSeatOrNobody(seat));
  KORDANTH_EXPECT(IsMapCountry(country));
  const BoardKey key;
  Country &here = game.Countries[static_cast<std::size_t>(country)];
  BoardTally &tally = game.Tally.Write(key);
  const auto before = static_cast<std::size_t>(here.Owner + 1);
  const auto after = static_cast<std::size_t>(seat + 1);
  const auto continent = static_cast<std::size_t>(here.Continent);
  tally.Armies[before] -= here.Armies;
  tally.Countries[before] -= 1;
  tally.ContinentCountries[before][continent] -= 1;
  tally.Owned[before] &= ~Bit(country);
  // Losing any country means the old owner cannot hold the continent whole, so its bit is cleared
  // without checking.
  tally.WholeContinents[before] &= static_cast<std::uint8_t>(~(1u << continent));
  tally.Armies[after] += here.Armies;
  tally.Countries[after] += 1;
  tally.ContinentCountries[after][continent] += 1;
  tally.Owned[after] |= Bit(country);
  if (tally.ContinentCountries[after][continent] == tally.ContinentSize[continent])
    tally.WholeContinents[after] |= static_cast<std::uint8_t>(1u << continent);
  // The owner is written last, because the steps above read the old owner from here.Owner. Giving
  // a country to its own owner nets to no change, the continent bit cleared and set again.
  here.Owner.Write(key) = seat;
  tally.ChangedOwners |= Bit(country);
}

BoardTally CountedTally(const Game &game) {
  BoardTally tally;
  // Every array is zeroed first, as a default BoardTally already credits all countries to nobody.
  tally.Armies.fill(0);
  tally.Countries.fill(0);
  for (auto &row : tally.ContinentCountries)
    row.fill(0);
  tally.Owned.fill(0);
  tally.WholeContinents.fill(0);
  tally.ContinentSize.fill(0);
  tally.ChangedOwners = game.Tally->ChangedOwners;
  tally.ChangedArmies = game.Tally->ChangedArmies;
  for (int c = 0; c < kCountries; ++c) {
    const Country &here = game.Countries[static_cast<std::size_t>(c)];
    const bool valid =
        IsSeatOrNobody(here.Owner) && here.Continent >= 0 && here.Continent < kContinents;
    KORDANTH_EXPECT(valid);
    // With checks compiled away, a country with a bad owner or continent is skipped rather than
    // indexed.
    if (!valid)
      continue;
    const auto owner = static_cast<std::size_t>(here.Owner + 1);
    const auto continent = static_cast<std::size_t>(here.Continent);
    tally.Armies[owner] += here.Armies;
    tally.Countries[owner] += 1;
    tally.ContinentCountries[owner][continent] += 1;
    tally.Owned[owner] |= Bit(c);
    tally.ContinentSize[continent] += 1;
    for (int n : here.Borders) {
      if (IsMapCountry(n))
        tally.BorderedBy[static_cast<std::size_t>(n)] |= Bit(c);
    }
  }
  for (std::size_t entry = 0; entry < tally.WholeContinents.size(); ++entry) {
    for (std::size_t k = 0; k < kContinents; ++k) {
      // Empty continents are passed over, else every entry, nobody's too, would count as holding
      // them.
      if (tally.ContinentSize[k] > 0 &&
          tally.ContinentCountries[entry][k] == tally.ContinentSize[k])
        tally.WholeContinents[entry] |= static_cast<std::uint8_t>(1u << k);
    }
  }
  return tally;
}

void TallyBoard(Game &game) {
  BoardTally &tally = game.Tally.Write(BoardKey{});
  tally = CountedTally(game);
  tally.ChangedOwners = ~std::uint64_t{0};
  tally.ChangedArmies = ~std::uint64_t{0};
}

void PutCountry(Game &game, int country, int owner, int armies) {
  KORDANTH_EXPECT(country >= 0 && country < kCountryEntries);
  const BoardKey key;
  Country &here = game.Countries[static_cast<std::size_t>(country)];
  here.Owner.Write(key) = owner;
  here.Armies.Write(key) = armies;
}

void ClearChangedCountries(Game &game) {
  BoardTally &tally = game.Tally.Write(BoardKey{});
  tally.ChangedOwners = 0;
  tally.ChangedArmies = 0;
}

} // namespace kordanth
