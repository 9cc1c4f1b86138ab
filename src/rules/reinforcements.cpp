#include "rules/reinforcements.h"

#include "model/board.h"
#include "model/checks.h"
#include "model/growth_bounds.h"

namespace kordanth {

namespace {

using ContinentFlags = std::array<bool, kContinents>;

// The flags of each set of continents, by its bits.
constexpr std::array<ContinentFlags, 1u << kContinents> kContinentFlags = [] {
  std::array<ContinentFlags, 1u << kContinents> table{};
  for (std::size_t bits = 0; bits < table.size(); ++bits) {
    for (std::size_t k = 0; k < kContinents; ++k)
      table[bits][k] = ((bits >> k) & 1) != 0;
  }
  return table;
}();

} // namespace

void Recount(Game &game) {
  // The board keeps the totals as it changes; only the seats' copies are
  // written here. The nobody entry gets the unowned countries' totals.
  KORDANTH_EXPECT(game.Tally == CountedTally(game));
  game.HumanAlive = false;
  for (int seat = kNobody; seat < kSeats; ++seat) {
    Player &player = game.Players[seat];
    player.Armies = TallyArmies(game, seat);
    player.CountryCount = TallyCountries(game, seat);
    if (seat == kNobody)
      continue;
    player.OwnsContinent = kContinentFlags[WholeContinents(game, seat)];
    if (player.PType == PlayerType::Human && player.Armies > 0)
      game.HumanAlive = true;
  }
}

int Income(const Game &game, int countries, const std::array<bool, kContinents> &whole) {
  int armies = MaxOf(3, countries / 3);
  for (int k = 0; k < kContinents; ++k) {
    if (whole[static_cast<std::size_t>(k)])
      armies += game.Continents[static_cast<std::size_t>(k)].Bonus;
  }
  return armies;
}

int BoardIncome(const Game &game, int seat) {
  return Income(game, TallyCountries(game, seat), kContinentFlags[WholeContinents(game, seat)]);
}

int ArmiesForTurn(Game &game, int seat) {
  if (game.ScenarioMode)
    return 999;
  if (game.Phase != GamePhase::Main)
    return 1;
  const Player &player = game.Players[seat];
  if (player.StartArmiesLeft >= 1)
    return 1;

  // A game loaded in the middle of a human turn has placed that turn's armies
  // already: the first seat to get here after the load receives nothing.
  Player &resumer = game.Players[game.CurrentPlayer < 0 ? kNobody : game.CurrentPlayer];
  int armies = 0;
  if (resumer.ResumeTurn) {
    resumer.ResumeTurn = false;
  } else {
    armies =
        BoundedPool(player, Income(game, player.CountryCount, player.OwnsContinent) + player.Pool);
  }
  return player.CountryCount == 0 ? 0 : armies;
}

} // namespace kordanth
