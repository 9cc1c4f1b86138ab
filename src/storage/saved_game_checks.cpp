/*
 * Finds the first rule a loaded game breaks that would keep the round loop from going on, and
 * returns it as a message, or nothing. ImpossibleGameProblem runs the checks in a fixed order: an
 * empty game passes at once, then owners, then start armies, then the no-turn check for games that
 * are neither scenarios nor over. Each helper scans countries or seats from index 0, so a message
 * always names the lowest offending index.
 */
#include "storage/saved_game_checks.h"

#include <algorithm>

#include "model/text_catalogue.h"

namespace kordanth {

namespace {

// Found at compile time as the largest entry of the table, so it stays right if the table changes.
constexpr int kMostStartArmies =
    *std::max_element(kStartArmiesBySeats.begin(), kStartArmiesBySeats.end());

// Lines of the file, counted from 1, and seats and countries as the player
// sees them, counted from 1 too.
int CountryLine(int country) { return country + 1; }
int StartArmiesLine(int seat) { return 43 + 10 * seat + 8; }
// A 0-based index as the player sees it: 0 gives "1".
std::string Shown(int number) { return std::to_string(number + 1); }

std::optional<std::string> OwnerProblem(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    const int owner = CountryAt(game, c).Owner;
    // An unowned country is skipped before its owner is used to index Players.
    if (owner != kNobody && !IsActive(game.Players[owner].PType)) {
      return Say(Text::OwnerNotInPlay, std::to_string(CountryLine(c)), Shown(c), Shown(owner));
    }
  }
  return std::nullopt;
}

std::optional<std::string> StartArmiesProblem(const Game &game) {
  for (int s = 0; s < kSeats; ++s) {
    const Player &player = game.Players[s];
    if (IsActive(player.PType) &&
        (player.StartArmiesLeft < 0 || player.StartArmiesLeft > kMostStartArmies)) {
      return Say(Text::StartArmiesOutOfRange, std::to_string(StartArmiesLine(s)),
                 std::to_string(player.StartArmiesLeft), Shown(s),
                 std::to_string(kMostStartArmies));
    }
  }
  return std::nullopt;
}

bool IsOver(const Game &game) {
  // The game is over only if country 0 is owned and every other country has that same owner.
  const int owner = CountryAt(game, 0).Owner;
  if (owner == kNobody)
    return false;
  for (int c = 1; c < kCountries; ++c) {
    if (CountryAt(game, c).Owner != owner)
      return false;
  }
  return true;
}

bool EveryCountryOwned(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    if (CountryAt(game, c).Owner == kNobody)
      return false;
  }
  return true;
}

// The first owned country, or -1.
int FirstOwned(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    if (CountryAt(game, c).Owner != kNobody)
      return c;
  }
  return -1;
}

bool AnyArmyOnTheBoard(const Game &game) {
  for (int c = 0; c < kCountries; ++c) {
    const Country &country = CountryAt(game, c);
    if (country.Owner != kNobody && country.Armies > 0)
      return true;
  }
  return false;
}

std::optional<std::string> NoTurnProblem(const Game &game) {
  // Outside the main phase with a country still unowned, claiming goes on, so a turn is still to
  // come.
  if (game.Phase != GamePhase::Main && !EveryCountryOwned(game))
    return std::nullopt;
  const int first = FirstOwned(game);
  // Reached only when no country at all is owned.
  if (first < 0)
    return Say(Text::NoCountryOwned);
  if (AnyArmyOnTheBoard(game))
    return std::nullopt;
  // The first owned country stands as the example, since no owned country has an army.
  return Say(Text::NoArmyOnBoard, std::to_string(CountryLine(first)), Shown(first),
             Shown(CountryAt(game, first).Owner));
}

} // namespace

std::optional<std::string> ImpossibleGameProblem(const Game &game, bool scenarioFile) {
  // Checked first, so the start-up placeholder board, with owners of any seat type, is never
  // judged.
  if (HoldsNoGame(game))
    return std::nullopt;
  if (auto problem = OwnerProblem(game))
    return problem;
  if (auto problem = StartArmiesProblem(game))
    return problem;
  if (scenarioFile || IsOver(game))
    return std::nullopt;
  return NoTurnProblem(game);
}

bool HoldsNoGame(const Game &game) { return game.ActiveCount == 0; }

} // namespace kordanth
