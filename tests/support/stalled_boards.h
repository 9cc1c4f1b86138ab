// Boards on which no seat can ever take a turn in the main phase, as a
// scenario file may hold them: scenario building leaves owned countries
// without armies and armies on countries nobody holds.
#pragma once

#include <string>

#include "model/board.h"
#include "model/game_state.h"
#include "storage/saved_game.h"

namespace kordanth::testing {

struct StalledBoard {
  const char *name;
  int (*owner)(int country);
  int (*armies)(int country);
};

inline constexpr StalledBoard kStalledBoards[] = {
    {"no army anywhere", [](int c) { return c % 3; }, [](int) { return 0; }},
    {"armies only where nobody holds", [](int c) { return c < 30 ? c % 3 : kNobody; },
     [](int c) { return c < 30 ? 0 : 4; }},
    {"an empty board", [](int) { return kNobody; }, [](int) { return 0; }},
};

// The board as a scenario file of three computer seats, Random Setup on.
inline std::string StalledScenarioText(const StalledBoard &board) {
  Game game;
  for (int c = 0; c < kCountries; ++c)
    PutCountry(game, c, board.owner(c), board.armies(c));
  game.Players[0].PType = PlayerType::Hard;
  game.Players[1].PType = PlayerType::Medium;
  game.Players[2].PType = PlayerType::Hard;
  game.ActiveCount = 3;
  game.Round = 1;
  game.CurrentPlayer = -1;
  game.RandomSetup = true;
  game.ScenarioMode = true;
  return SavedGameText(game);
}

} // namespace kordanth::testing
