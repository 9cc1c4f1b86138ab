#include "rules/reinforcements.h"

namespace kordanth {

namespace {

// Continent marks while the board is counted.
constexpr int kUnset = -4; // no country of the continent seen yet
constexpr int kMixed = -2; // countries of more than one owner seen

} // namespace

void Recount(Game &game) {
  // Counted apart and written once: the totals are rebuilt after every
  // conquest. The nobody entry is counted too, so that its totals stay the
  // unowned countries' and cannot grow from one count to the next.
  std::array<int, kSeats + 1> armies{};
  std::array<int, kSeats + 1> countries{};
  std::array<int, kContinents> marks;
  marks.fill(kUnset);
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = game.Countries[static_cast<std::size_t>(c)];
    int &mark = marks[static_cast<std::size_t>(country.Continent)];
    if (mark == kUnset) {
      mark = country.Owner;
    } else if (mark != kMixed && mark != country.Owner) {
      mark = kMixed;
    }
    const auto owner = static_cast<std::size_t>(country.Owner + 1);
    armies[owner] += country.Armies;
    countries[owner] += 1;
  }
  game.HumanAlive = false;
  for (int seat = kNobody; seat < kSeats; ++seat) {
    Player &player = game.Players[seat];
    player.Armies = armies[static_cast<std::size_t>(seat + 1)];
    player.CountryCount = countries[static_cast<std::size_t>(seat + 1)];
    if (seat == kNobody)
      continue;
    for (int k = 0; k < kContinents; ++k) {
      player.OwnsContinent[static_cast<std::size_t>(k)] =
          marks[static_cast<std::size_t>(k)] == seat;
    }
    if (player.PType == PlayerType::Human && player.Armies > 0)
      game.HumanAlive = true;
  }
}

int ArmiesForTurn(Game &game, int seat) {
  if (game.ScenarioMode)
    return 999;
  if (game.GamePhase != 0)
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
    armies = MaxOf(3, player.CountryCount / 3) + player.Pool;
    for (int k = 0; k < kContinents; ++k) {
      if (player.OwnsContinent[static_cast<std::size_t>(k)]) {
        armies += game.Continents[static_cast<std::size_t>(k)].Bonus;
      }
    }
  }
  return player.CountryCount == 0 ? 0 : armies;
}

} // namespace kordanth
