// Matches of the headless simulator, as their users run them: the built
// program's result lines and table for --match, --jobs and --shard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/simulator_run.h"
#include "support/temp_dir.h"

namespace {

using kordanth::testing::RunSimulator;
using kordanth::testing::SimRun;
using kordanth::testing::TempDir;

// One game's line, read back: "game 3: winner seat 2 after 41 rounds (hard
// won; seed 1234 with seats hard,hard,none,medium,none,none,dummy)".
struct GameLine {
  std::string text;
  int game = 0;
  std::string result; // the plain run's line from "winner" or "no winner" on
  int winnerSeat = 0; // 1..7, 0 for none
  std::string wonType;
  std::string seed;
  std::string seatList;
  std::vector<std::string> seats;
};

struct Match {
  std::vector<GameLine> games;
  std::vector<std::string> table; // the lines after the games
};

// The text between before and after in line, from pos on; pos moves past after.
std::optional<std::string> Between(const std::string &line, std::size_t &pos,
                                   const std::string &before, const std::string &after) {
  if (line.compare(pos, before.size(), before) != 0)
    return std::nullopt;
  const std::size_t start = pos + before.size();
  const std::size_t end = after.empty() ? line.size() : line.find(after, start);
  if (end == std::string::npos)
    return std::nullopt;
  pos = end + after.size();
  return line.substr(start, end - start);
}

bool AllDigits(const std::string &text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<GameLine> ReadGameLine(const std::string &line) {
  GameLine game;
  game.text = line;
  std::size_t pos = 0;
  const auto number = Between(line, pos, "game ", ": ");
  const std::size_t open = line.rfind(" (");
  if (!number || !AllDigits(*number) || open == std::string::npos || open < pos ||
      line.back() != ')')
    return std::nullopt;
  game.game = std::stoi(*number);
  game.result = line.substr(pos, open - pos);
  if (game.result.starts_with("winner seat ")) {
    game.winnerSeat = game.result[12] - '0';
  } else if (!game.result.starts_with("no winner after ")) {
    return std::nullopt;
  }
  std::string inner = line.substr(open + 2, line.size() - open - 3);
  if (const std::size_t won = inner.find(" won; "); won != std::string::npos) {
    game.wonType = inner.substr(0, won);
    inner = inner.substr(won + 6);
  }
  std::size_t at = 0;
  const auto seed = Between(inner, at, "seed ", " with seats ");
  if (!seed || !AllDigits(*seed))
    return std::nullopt;
  game.seed = *seed;
  game.seatList = inner.substr(at);
  std::istringstream names(game.seatList);
  for (std::string name; std::getline(names, name, ',');)
    game.seats.push_back(name);
  return game;
}

Match ReadMatch(const std::string &out) {
  Match match;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const std::optional<GameLine> game =
        match.table.empty() ? ReadGameLine(line) : std::optional<GameLine>{};
    if (game)
      match.games.push_back(*game);
    else
      match.table.push_back(line);
  }
  return match;
}

std::vector<std::string> SortedLines(const std::vector<GameLine> &games) {
  std::vector<std::string> lines;
  for (const GameLine &game : games)
    lines.push_back(game.text);
  std::ranges::sort(lines);
  return lines;
}

class SimulatorMatch : public ::testing::Test {
protected:
  SimRun Sim(const std::string &arguments) const { return RunSimulator(arguments, dir_); }

  Match Played(const std::string &arguments) const {
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    return ReadMatch(run.out);
  }

private:
  TempDir dir_;
};

// The threads share the games out, but the output is that of one thread: with
// an Expert seat too, its planner at the least budget.
TEST_F(SimulatorMatch, TheOutputIsTheSameForAnyNumberOfJobs) {
  const std::string matches[] = {
      "--seed 11 --match 9 --seats hard,medium,none,dummy,none,none,hard --max-rounds 60",
      "--seed 5 --match 2 --seats expert,hard,none,none,none,none,none --expert-budget 1 "
      "--max-rounds 8",
  };
  for (const std::string &match : matches) {
    const SimRun alone = Sim(match + " --jobs 1");
    ASSERT_EQ(alone.status, 0) << match << ": " << alone.err;
    EXPECT_EQ(ReadMatch(alone.out).games.size(),
              match.find("--match 9") != std::string::npos ? 9u : 2u)
        << match;
    for (const std::string jobs : {" --jobs 2", " --jobs 3", ""}) {
      const SimRun shared = Sim(match + jobs);
      EXPECT_EQ(shared.status, 0) << match << jobs;
      EXPECT_EQ(shared.out, alone.out) << match << jobs;
    }
  }
}

TEST_F(SimulatorMatch, TheShardsLinesSortedTogetherAreTheWholeMatchs) {
  const std::string match = "--seed 21 --match 10 --seats medium,hard,hard,none,none,none,dummy "
                            "--claim --max-rounds 80";
  const Match whole = Played(match);
  ASSERT_EQ(whole.games.size(), 10u);
  std::vector<GameLine> shards;
  for (int index = 0; index < 3; ++index) {
    const Match shard = Played(match + " --shard " + std::to_string(index) + "/3 --jobs 2");
    for (const GameLine &game : shard.games) {
      EXPECT_EQ(game.game % 3, index) << game.text;
      shards.push_back(game);
    }
    // The shard's table counts the shard's games.
    ASSERT_GE(shard.table.size(), 2u);
    std::istringstream row(shard.table[1]);
    std::string type;
    std::size_t games = 0;
    row >> type >> games;
    EXPECT_EQ(games, shard.games.size()) << shard.table[1];
  }
  EXPECT_EQ(SortedLines(shards), SortedLines(whole.games));
}

// Active seats move one active seat on per game, empty seats stay empty: over
// a multiple of the active seats' number of games each type sits in each
// active seat as often as it has seats in the list.
TEST_F(SimulatorMatch, TheRotationPutsEveryTypeInEveryActiveSeatEquallyOften) {
  const std::string list = "hard,medium,none,dummy,none,none,hard";
  const Match match = Played("--seed 3 --match 8 --max-rounds 30 --seats " + list);
  ASSERT_EQ(match.games.size(), 8u);
  EXPECT_EQ(match.games[0].seatList, list) << "game 1 plays the list as given";
  const std::map<std::string, int> expected{{"hard", 4}, {"medium", 2}, {"dummy", 2}};
  std::set<std::string> seeds;
  for (std::size_t seat = 0; seat < 7; ++seat) {
    std::map<std::string, int> types;
    for (const GameLine &game : match.games) {
      ASSERT_EQ(game.seats.size(), 7u) << game.text;
      ++types[game.seats[seat]];
      seeds.insert(game.seed);
    }
    if (seat == 2 || seat == 4 || seat == 5)
      EXPECT_EQ(types, (std::map<std::string, int>{{"none", 8}})) << "seat " << seat + 1;
    else
      EXPECT_EQ(types, expected) << "seat " << seat + 1;
  }
  EXPECT_EQ(seeds.size(), 8u) << "every game has a seed of its own";
}

// A line says all it takes to play its game again alone (an Expert seat's
// budget included), and its winner's type is that of the winning seat; a
// match without --seed says the seed it drew, and that seed plays it again.
TEST_F(SimulatorMatch, EachGamePlaysAgainAloneFromItsPrintedSeedAndSeats) {
  struct Replayed {
    std::string seats;
    std::string options;
  };
  const Replayed matches[] = {
      {"hard,none,medium,hard,dummy,none,none", " --claim --fortify --max-rounds 40"},
      {"none,expert,none,none,medium,none,none", " --expert-budget 1 --max-rounds 3"},
  };
  for (const auto &[seats, options] : matches) {
    const Match match = Played("--seed 8 --match 4 --seats " + seats + options);
    ASSERT_EQ(match.games.size(), 4u) << seats;
    for (const GameLine &game : match.games) {
      const SimRun alone = Sim("--seed " + game.seed + " --seats " + game.seatList + options);
      EXPECT_EQ(alone.out, "game 1: " + game.result + "\n") << game.text;
      if (game.winnerSeat > 0)
        EXPECT_EQ(game.wonType, game.seats[static_cast<std::size_t>(game.winnerSeat - 1)]);
      else
        EXPECT_EQ(game.wonType, "") << game.text;
    }
  }

  const std::string drawn = "--match 3 --max-rounds 20 --seats dummy,hard,none,none,none,none,none";
  const SimRun clock = Sim(drawn);
  ASSERT_EQ(clock.status, 0) << clock.err;
  std::size_t pos = 0;
  const auto seed = Between(clock.err, pos, "kordanth-sim: seed ", "\n");
  ASSERT_TRUE(seed && AllDigits(*seed)) << clock.err;
  EXPECT_EQ(Sim("--seed " + *seed + " " + drawn).out, clock.out);
}

// The Wilson score interval of wins out of games, at 95%.
std::pair<double, double> Wilson(int wins, int games) {
  const double z = 1.959964;
  const double n = games;
  const double p = wins / n;
  const double centre = p + z * z / (2 * n);
  const double spread = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  const double scale = 1 + z * z / n;
  return {(centre - spread) / scale, (centre + spread) / scale};
}

// The table worked out again from the printed lines: a type with several
// seats counts each game once and a win of any of them, and a game cut off
// by the round limit is played and not won.
TEST_F(SimulatorMatch, TheTableCountsGamesAndWinsWithTheirInterval) {
  const Match match = Played(
      "--seed 33 --match 12 --max-rounds 18 --seats hard,hard,hard,medium,medium,dummy,none");
  ASSERT_EQ(match.games.size(), 12u);
  std::map<std::string, int> wins;
  int unwon = 0;
  for (const GameLine &game : match.games) {
    if (game.winnerSeat > 0)
      ++wins[game.seats[static_cast<std::size_t>(game.winnerSeat - 1)]];
    else
      ++unwon;
  }
  ASSERT_GT(unwon, 0) << "the match must show a game without a winner";
  ASSERT_GT(wins["hard"], 0) << "and wins of a type with several seats";

  ASSERT_EQ(match.table.size(), 5u);
  EXPECT_EQ(match.table[0].substr(0, 9), "seat type");
  const std::string types[] = {"hard", "medium", "dummy"};
  for (std::size_t row = 0; row < 3; ++row) {
    std::istringstream cells(match.table[row + 1]);
    std::string type, share, low, to, high;
    int games = 0, won = 0;
    cells >> type >> games >> won >> share >> low >> to >> high;
    EXPECT_EQ(type, types[row]);
    EXPECT_EQ(games, 12) << type;
    EXPECT_EQ(won, wins[type]) << type;
    const auto [least, most] = Wilson(wins[type], 12);
    EXPECT_NEAR(std::stod(share), 100.0 * wins[type] / 12, 0.051) << match.table[row + 1];
    EXPECT_NEAR(std::stod(low), 100.0 * least, 0.051) << match.table[row + 1];
    EXPECT_EQ(to, "to");
    EXPECT_NEAR(std::stod(high), 100.0 * most, 0.051) << match.table[row + 1];
  }
  EXPECT_EQ(match.table[4], "games without a winner: " + std::to_string(unwon) +
                                " of 12, counted as played and not won");
}

} // namespace
