#include "app/match_play.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/match_schedule.h"
#include "app/match_table.h"
#include "app/result_line.h"
#include "expert/expert_planner.h"
#include "play/new_game.h"

namespace kordanth {

namespace {

struct PlayedGame {
  MatchOutcome outcome;
  std::string line;
  long long turns = 0;
  std::optional<std::string> error;
};

void Print(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The game's result line, with who won and what plays it again alone:
// "game 3: winner seat 2 after 41 rounds (expert won; seed 1234 with seats
// hard,expert,none,none,none,none,none)".
std::string MatchLine(int number, std::uint32_t seed, LoopStatus status, const Game &game,
                      const MatchOutcome &outcome) {
  std::string line = ResultLine(number, status, game);
  line.pop_back();
  line += " (";
  if (outcome.winner != kNobody)
    line += std::string(SeatTypeName(outcome.seats[static_cast<std::size_t>(outcome.winner)])) +
            " won; ";
  return line + "seed " + std::to_string(seed) + " with seats " + SeatListText(outcome.seats) +
         ")\n";
}

// As a plain run with the game's seed and seats plays it, with a planner of
// its own for the Expert seats.
PlayedGame PlayGame(const MatchRun &run, int number) {
  const std::uint32_t seed = MatchGameSeed(run.seed, number);
  Generator gen(seed);
  auto game = std::make_unique<Game>();
  SilentFrontEnd ui;
  ExpertPlanner planner({.budget = run.expertBudget, .threads = 1});
  Context ctx{*game, ui, gen, &planner};
  PlayedGame played;
  if (auto error = StartUpSimulatorGame(*game, gen, run.start)) {
    played.error = std::move(error);
    return played;
  }
  played.outcome.seats = MatchGameSeats(run.seats, number);
  for (int seat = 0; seat < kSeats; ++seat)
    game->Players[seat].PType = played.outcome.seats[static_cast<std::size_t>(seat)];
  StartGame(ctx, false);
  const LoopStatus status = PlayRounds(ctx, {.maxRounds = run.maxRounds});
  played.outcome.winner = Winner(status, *game);
  played.turns = game->Loop.TurnsPlayed;
  played.line = MatchLine(number, seed, status, *game, played.outcome);
  return played;
}

// Takes the games as the threads finish them and prints each line once every
// game before it is printed.
class InOrderPrinter {
public:
  explicit InOrderPrinter(std::size_t count) : games_(count) {}

  void Finished(std::size_t index, PlayedGame played) {
    const std::lock_guard lock(lock_);
    games_[index] = std::move(played);
    // A printed line is not kept: a long match keeps only what the table counts.
    for (; next_ < games_.size() && games_[next_] && !games_[next_]->error; ++next_)
      Print(std::exchange(games_[next_]->line, {}));
    std::fflush(stdout);
  }

  // Once every thread has ended.
  const std::vector<std::optional<PlayedGame>> &Games() const { return games_; }

private:
  std::mutex lock_;
  std::vector<std::optional<PlayedGame>> games_;
  std::size_t next_ = 0;
};

} // namespace

int PlayMatch(const MatchRun &run) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<int> numbers = ShardGames(run.match);
  InOrderPrinter printer(numbers.size());
  std::atomic<std::size_t> nextGame{0};
  std::atomic<bool> failed{false};
  auto playGames = [&] {
    for (std::size_t index = nextGame++; index < numbers.size() && !failed; index = nextGame++) {
      PlayedGame played = PlayGame(run, numbers[index]);
      if (played.error)
        failed = true;
      printer.Finished(index, std::move(played));
    }
  };
  const std::size_t threads =
      std::min(static_cast<std::size_t>(run.match.jobs), std::max<std::size_t>(numbers.size(), 1));
  {
    std::vector<std::jthread> workers;
    for (std::size_t thread = 1; thread < threads; ++thread)
      workers.emplace_back(playGames);
    playGames();
  }

  std::vector<MatchOutcome> outcomes;
  long long turns = 0;
  for (const std::optional<PlayedGame> &played : printer.Games()) {
    if (played && played->error) {
      std::fprintf(stderr, "kordanth-sim: %s\n", played->error->c_str());
      return 1;
    }
    if (played) {
      outcomes.push_back(played->outcome);
      turns += played->turns;
    }
  }
  Print(MatchTable(run.seats, outcomes));
  std::fflush(stdout);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "kordanth-sim: %zu games, %lld turns in %.3f s, %zu at a time\n",
               outcomes.size(), turns, seconds, threads);
  return 0;
}

} // namespace kordanth
