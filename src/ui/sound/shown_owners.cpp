/*
 * Keeps its own copy of each country's owner, changed only as the window shows the board, a
 * country or a step. A replayed step is therefore judged against what the player saw, not against
 * the engine's board, which may be turns ahead. ShowStep reads the target's shown owner before
 * overwriting it, to learn who lost it, and then grades the news against the updated copy.
 */
#include "ui/sound/shown_owners.h"

#include <algorithm>

namespace kordanth {

void ShownOwners::ShowGame(const Game &game) {
  for (int country = 0; country < kCountries; ++country)
    ShowCountry(game, country);
}

void ShownOwners::ShowCountry(const Game &game, int country) {
  if (country >= 0 && country < kCountries)
    Put(country, game.Countries[static_cast<std::size_t>(country)].Owner);
}

void ShownOwners::Put(int country, int owner) {
  if (country >= 0 && country < kCountries)
    owners_[static_cast<std::size_t>(country)] = owner;
}

// A conquering exchange already shows the new owner; the step that then
// moves the armies in changes no owner and has nothing more to tell.
std::vector<Sound> ShownOwners::ShowStep(const Game &game, const TurnStep &step) {
  std::vector<Sound> sounds;
  if (step.Kind == StepKind::Exchange)
    sounds.push_back(Sound::Dice);
  Put(step.From, step.FromAfter.Owner);
  if (step.To < 0 || step.To >= kCountries)
    return sounds;
  // Read before Put overwrites it: this is the seat that held the target on screen just before
  // this step.
  const int loser = owners_[static_cast<std::size_t>(step.To)];
  Put(step.To, step.ToAfter.Owner);
  // Only a country that passes from another real seat to the stepping seat is news; a step that
  // leaves its target with the old owner plays only the dice.
  if (loser != kNobody && loser != step.Seat && step.ToAfter.Owner == step.Seat)
    sounds.push_back(NewsOfConquest(game, step.Seat, loser, step.To));
  return sounds;
}

Sound ShownOwners::NewsOfConquest(const Game &game, int seat, int loser, int country) const {
  // Tried from most news to least, on owners_ that already hold the conquest. A seat holding all
  // kCountries countries wins only in the main phase and outside scenario mode; otherwise the
  // other grades are tried.
  if (CountriesOf(seat) == kCountries && game.Phase == GamePhase::Main && !game.ScenarioMode)
    return Sound::Winner;
  if (CountriesOf(loser) == 0)
    return Sound::KnockedOut;
  if (HoldsContinentOf(game, seat, country))
    return Sound::Continent;
  return Sound::Conquest;
}

int ShownOwners::CountriesOf(int seat) const {
  return static_cast<int>(std::count(owners_.begin(), owners_.end(), seat));
}

bool ShownOwners::HoldsContinentOf(const Game &game, int seat, int country) const {
  // Every country on the target's continent, the target included, must be the seat's on screen.
  const int continent = game.Countries[static_cast<std::size_t>(country)].Continent;
  for (int other = 0; other < kCountries; ++other) {
    if (game.Countries[static_cast<std::size_t>(other)].Continent == continent &&
        owners_[static_cast<std::size_t>(other)] != seat)
      return false;
  }
  return true;
}

} // namespace kordanth
