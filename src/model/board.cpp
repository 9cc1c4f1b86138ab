#include "model/board.h"

#include "model/checks.h"

namespace kordanth {

namespace {

bool IsMapCountry(int country) { return country >= 0 && country < kCountries; }
bool IsSeatOrNobody(int seat) { return seat >= kNobody && seat < kSeats; }

Country &At(Game &game, int country) {
  KORDANTH_EXPECT(IsMapCountry(country));
  return game.Countries[static_cast<std::size_t>(country)];
}

std::uint64_t Bit(int country) { return std::uint64_t{1} << country; }

void MarkChanged(Game &game, int country) { game.Tally.Changed |= Bit(country); }

void AddArmies(Game &game, int country, int n) {
  Country &here = At(game, country);
  KORDANTH_EXPECT(here.Armies + n >= 0);
  here.Armies += n;
  game.Tally.Armies[static_cast<std::size_t>(here.Owner + 1)] += n;
  MarkChanged(game, country);
}

} // namespace

void PlaceArmies(Game &game, int country, int n) {
  KORDANTH_EXPECT(n >= 0);
  AddArmies(game, country, n);
}

void TakeArmies(Game &game, int country, int n) {
  KORDANTH_EXPECT(n >= 0);
  AddArmies(game, country, -n);
}

void MoveArmies(Game &game, int from, int to, int n) {
  TakeArmies(game, from, n);
  PlaceArmies(game, to, n);
}

void SetArmies(Game &game, int country, int n) {
  KORDANTH_EXPECT(n >= 0);
  AddArmies(game, country, n - At(game, country).Armies);
}

void SetOwner(Game &game, int country, int seat) {
  KORDANTH_EXPECT(IsSeatOrNobody(seat));
  Country &here = At(game, country);
  BoardTally &tally = game.Tally;
  const auto before = static_cast<std::size_t>(here.Owner + 1);
  const auto after = static_cast<std::size_t>(seat + 1);
  const auto continent = static_cast<std::size_t>(here.Continent);
  tally.Armies[before] -= here.Armies;
  tally.Countries[before] -= 1;
  tally.ContinentCountries[before][continent] -= 1;
  tally.Owned[before] &= ~Bit(country);
  tally.WholeContinents[before] &= static_cast<std::uint8_t>(~(1u << continent));
  tally.Armies[after] += here.Armies;
  tally.Countries[after] += 1;
  tally.ContinentCountries[after][continent] += 1;
  tally.Owned[after] |= Bit(country);
  if (tally.ContinentCountries[after][continent] == tally.ContinentSize[continent])
    tally.WholeContinents[after] |= static_cast<std::uint8_t>(1u << continent);
  here.Owner = seat;
  MarkChanged(game, country);
}

BoardTally CountedTally(const Game &game) {
  BoardTally tally;
  tally.Armies.fill(0);
  tally.Countries.fill(0);
  for (auto &row : tally.ContinentCountries)
    row.fill(0);
  tally.Owned.fill(0);
  tally.WholeContinents.fill(0);
  tally.ContinentSize.fill(0);
  tally.Changed = game.Tally.Changed;
  for (int c = 0; c < kCountries; ++c) {
    const Country &here = game.Countries[static_cast<std::size_t>(c)];
    const bool valid =
        IsSeatOrNobody(here.Owner) && here.Continent >= 0 && here.Continent < kContinents;
    KORDANTH_EXPECT(valid);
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
      if (tally.ContinentSize[k] > 0 &&
          tally.ContinentCountries[entry][k] == tally.ContinentSize[k])
        tally.WholeContinents[entry] |= static_cast<std::uint8_t>(1u << k);
    }
  }
  return tally;
}

void TallyBoard(Game &game) {
  game.Tally = CountedTally(game);
  game.Tally.Changed = ~std::uint64_t{0};
}

} // namespace kordanth
