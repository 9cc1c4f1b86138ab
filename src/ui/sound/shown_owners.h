// The owners of the countries as the window shows them, which lag behind the
// game's while a replay shows a turn the engine has already played, and the
// sounds a step calls for once it is shown: the dice of an exchange, then,
// when the step took its target country from another seat, the most that did
// (a conquest, a continent completed, a seat knocked out, the world won).
#pragma once

#include <array>
#include <vector>

#include "model/game_state.h"
#include "model/turn_step.h"
#include "ui/sound/sound_output.h"

namespace kordanth {

class ShownOwners {
public:
  // The board on screen is the game's, wholly or for one country.
  void ShowGame(const Game &game);
  void ShowCountry(const Game &game, int country);
  // The step is on screen now; game gives the map and the phase. The sounds
  // in the order they are to play.
  std::vector<Sound> ShowStep(const Game &game, const TurnStep &step);

private:
  void Put(int country, int owner);
  Sound NewsOfConquest(const Game &game, int seat, int loser, int country) const;
  int CountriesOf(int seat) const;
  bool HoldsContinentOf(const Game &game, int seat, int country) const;

  std::array<int, kCountries> owners_{};
};

} // namespace kordanth
