// A saved game goes on as if it had never stopped. Played here in the test
// program the way kordanth-sim plays, so that many games cost little;
// tests/app/simulator_test.cpp runs a few through the program itself.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "model/growth_bounds.h"
#include "play/load_game.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "storage/saved_game.h"
#include "support/games_at_the_bounds.h"

namespace kordanth {
namespace {

using Seats = std::array<PlayerType, kSeats>;
constexpr PlayerType kN = PlayerType::None, kH = PlayerType::Hard, kM = PlayerType::Medium,
                     kD = PlayerType::Dummy;

struct Mix {
  const char *name;
  Seats seats;
  bool claim;
  bool fortify;
  // Round limits, rising: a game saved at each goes on to the next.
  std::vector<int> stops;
};

const Mix kMixes[] = {
    {"four seats claiming, then fortifying",
     {kH, kH, kM, kD, kN, kN, kN},
     true,
     true,
     {3, 8, 15, 25, 40, 60}},
    {"five seats dealt, then fortifying",
     {kM, kD, kN, kH, kN, kM, kD},
     false,
     true,
     {2, 10, 20, 35, 60}},
    {"seven seats claiming", {kH, kM, kD, kH, kM, kD, kH}, true, false, {2, 4, 7, 15, 30, 60}},
};

// One run of kordanth-sim: its start-up, its options and a silent front end.
struct SimRun {
  explicit SimRun(std::uint32_t seed) : gen(seed) {
    NoStoredSettings settings;
    EXPECT_EQ(StartUpWithoutWindow(game, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings),
              std::nullopt);
    game.DisplayLog = true;
    game.QuickEnding = true;
    game.CurrentPlayer = 0;
  }

  void NewGame(const Mix &mix) {
    game.RandomSetup = !mix.claim;
    game.FortifyAtStart = mix.fortify;
    for (int seat = 0; seat < kSeats; ++seat)
      game.Players[seat].PType = mix.seats[static_cast<std::size_t>(seat)];
    ASSERT_TRUE(StartGame(ctx, false));
  }

  void Load(const std::string &text) {
    SavedGameReading reading = ParseSavedGame(text, game);
    auto *content = std::get_if<SavedGameContent>(&reading);
    ASSERT_NE(content, nullptr) << std::get<std::string>(reading);
    ASSERT_TRUE(content->generator.has_value());
    PutExactGame(ctx, std::move(*content));
  }

  void Play(const LoopLimits &limits) { PlayRounds(ctx, limits); }

  std::string Saved() const { return ExactSavedGameText(game, gen); }

  // What the program's result line says.
  std::string Result() const {
    return (IsGameOver(game) ? "winner " + std::to_string(game.Countries[0].Owner)
                             : std::string("no winner")) +
           " after " + std::to_string(game.Loop.RoundsPlayed);
  }

  Game game;
  Generator gen;
  SilentFrontEnd ui;
  Context ctx{game, ui, gen};
};

// The phase a saved game stood in, to make sure every one was met.
enum class Phase { Claiming, Fortifying, Main, Over };
Phase PhaseOf(const Game &game) {
  if (!game.Loop.Running)
    return Phase::Over;
  if (game.Phase != GamePhase::Main)
    return Phase::Claiming;
  for (int s = 0; s < kSeats; ++s) {
    if (IsActive(game.Players[s].PType) && game.Players[s].StartArmiesLeft > 0)
      return Phase::Fortifying;
  }
  return Phase::Main;
}

// --max-rounds N, --save, then --load and --max-rounds N + M give the file
// and the result of --max-rounds N + M at once.
TEST(ExactRoundTrip, AGameStoppedByTheRoundLimitGoesOnAsIfNeverStopped) {
  std::array<int, 4> phasesSaved{};
  for (const Mix &mix : kMixes) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
      // The game at each stop, from one run that stops at each and goes on;
      // played through at once it ends the same.
      std::vector<std::string> saved, results;
      auto stepped = std::make_unique<SimRun>(seed);
      stepped->NewGame(mix);
      for (int stop : mix.stops) {
        stepped->Play({.maxRounds = stop});
        saved.push_back(stepped->Saved());
        results.push_back(stepped->Result());
        ++phasesSaved[static_cast<std::size_t>(PhaseOf(stepped->game))];
      }
      auto straight = std::make_unique<SimRun>(seed);
      straight->NewGame(mix);
      straight->Play({.maxRounds = mix.stops.back()});
      ASSERT_TRUE(straight->Saved() == saved.back()) << mix.name << ", seed " << seed;

      for (std::size_t k = 0; k + 1 < mix.stops.size(); ++k) {
        auto run = std::make_unique<SimRun>(seed + 1000);
        run->Load(saved[k]);
        run->Play({.maxRounds = mix.stops[k + 1]});
        const bool same = run->Saved() == saved[k + 1];
        ASSERT_TRUE(same) << mix.name << ", seed " << seed << ", from round " << mix.stops[k]
                          << " to " << mix.stops[k + 1];
        ASSERT_EQ(run->Result(), results[k + 1]);
      }
    }
  }
  for (std::size_t phase = 0; phase < phasesSaved.size(); ++phase)
    EXPECT_GT(phasesSaved[phase], 10) << "saves in phase " << phase;
}

// Stopped after some turns of a round, as a human turn or the window's
// closing may stop it, the game goes on from the next seat in the order.
TEST(ExactRoundTrip, AGameStoppedInsideARoundGoesOnFromTheNextSeat) {
  for (const Mix &mix : kMixes) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      auto straight = std::make_unique<SimRun>(seed);
      straight->NewGame(mix);
      straight->Play({.maxRounds = 30});

      auto stopped = std::make_unique<SimRun>(seed);
      stopped->NewGame(mix);
      stopped->Play({.maxTurns = static_cast<int>(seed) * 5});
      ASSERT_TRUE(stopped->game.Loop.InRound || !stopped->game.Loop.Running);
      auto loaded = std::make_unique<SimRun>(seed + 1000);
      loaded->Load(ExactSavedGameText(stopped->game, stopped->gen));
      loaded->Play({.maxRounds = 30});
      const bool same = loaded->Saved() == straight->Saved();
      ASSERT_TRUE(same) << mix.name << ", seed " << seed;
      ASSERT_EQ(loaded->Result(), straight->Result());
    }
  }
}

// Play stops what grows at the bound the reader takes, so a game loaded at
// its bounds goes on into a file that loads again.
TEST(ExactRoundTrip, AGameAtTheBoundsPlaysOnIntoAFileThatLoads) {
  for (const testing::GameAtTheBounds &bounded : testing::GamesAtTheBounds()) {
    SimRun run(7);
    run.Load(bounded.text);
    run.Play({.maxTurns = 60});
    const SavedGameReading again = ParseSavedGame(run.Saved(), run.game);
    ASSERT_TRUE(std::holds_alternative<SavedGameContent>(again))
        << bounded.name << ": " << std::get<std::string>(again);
    EXPECT_LE(run.game.TradeInCount, kMostTradeIns) << bounded.name;
    EXPECT_LE(run.game.Round, kMostSavedValue) << bounded.name;
    for (int s = 0; s < kSeats; ++s)
      EXPECT_LE(run.game.Players[s].Armies + run.game.Players[s].Pool, kMostArmiesPerSeat);
  }
}

} // namespace
} // namespace kordanth
