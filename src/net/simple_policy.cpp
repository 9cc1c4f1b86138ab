/*
 * Picks a headless client's next click from the game alone. Outside the main phase it claims the
 * first free country. While start armies or a pool remain, it places them on a front country.
 * After that it works on the first favourable attack in steps: select the attacker, then click the
 * target, or first clear another selection with a map click. It ends the turn when no attack is
 * left or the click cap is reached.
 */
#include "net/simple_policy.h"

#include <optional>
#include <utility>

#include "model/game_sizes.h"

namespace kordanth {

namespace {

bool IsEnemy(const Game &game, int seat, int country) {
  const int owner = game.Countries[At(country)].Owner;
  // A country owned by nobody is not an enemy.
  return owner != seat && owner != kNobody;
}

bool BordersEnemy(const Game &game, int seat, int country) {
  for (int n : game.Countries[At(country)].Borders) {
    // Negative entries in Borders are skipped.
    if (n >= 0 && IsEnemy(game, seat, n))
      return true;
  }
  return false;
}

PlayerAction Release(int country) {
  return {.kind = ActionKind::Release, .country = country, .button = MouseButton::Left};
}

int FirstFree(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    if (game.Countries[At(c)].Owner == kNobody)
      return c;
  }
  // Returns 0 when every country is already owned.
  return 0;
}

int FrontCountry(const Game &game, int seat) {
  std::optional<int> own;
  for (int c = 0; c < kCountries; ++c) {
    if (game.Countries[At(c)].Owner != seat)
      continue;
    if (BordersEnemy(game, seat, c))
      return c;
    if (!own)
      own = c;
  }
  // Without a bordering country it uses the first own country; with no country at all it uses 0.
  return own.value_or(0);
}

// The first own country and enemy neighbour where the country has more armies.
std::optional<std::pair<int, int>> Attack(const Game &game, int seat) {
  for (int c = 0; c < kCountries; ++c) {
    const Country &from = game.Countries[At(c)];
    // The attacker needs at least two armies and strictly more than the target: 3 against 2 is
    // chosen, 3 against 3 is not.
    if (from.Owner != seat || from.Armies <= 1)
      continue;
    for (int n : from.Borders) {
      if (n >= 0 && IsEnemy(game, seat, n) && game.Countries[At(n)].Armies < from.Armies)
        return std::pair{c, n};
    }
  }
  return std::nullopt;
}

} // namespace

PlayerAction SimpleNextAction(const Game &game, int seat, int clicks) {
  const Player &player = game.Players[seat];
  if (game.Phase != GamePhase::Main)
    return Release(FirstFree(game));
  if (player.StartArmiesLeft > 0 || player.Pool > 0)
    return Release(FrontCountry(game, seat));
  const auto attack = Attack(game, seat);
  // clicks is counted by the caller for this turn; at 30 or more the turn ends even if an attack
  // remains.
  if (!attack || clicks >= kSimpleTurnClicks)
    return {.kind = ActionKind::EndTurn};
  const auto [from, target] = *attack;
  if (player.Selected == from)
    return Release(target);
  // Another country is selected, so a map click clears it before the attacker is picked.
  if (player.Selected >= 0)
    return {.kind = ActionKind::MapRelease};
  return Release(from);
}

} // namespace kordanth
