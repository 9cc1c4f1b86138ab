// The headless simulator as its users run it: the built program, its standard
// output, standard error, exit status and saved file.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "storage/saved_game.h"
#include "support/damaged_saves.h"
#include "support/exact_fight_odds.h"
#include "support/games_at_the_bounds.h"
#include "support/sample_games.h"
#include "support/simulator_run.h"
#include "support/stalled_boards.h"
#include "support/table_game.h"
#include "support/temp_dir.h"

namespace {

using kordanth::testing::ExactFightOdds;
using kordanth::testing::ExactOdds;
using kordanth::testing::ReadWholeFile;
using kordanth::testing::RunSimulator;
using kordanth::testing::SimRun;
using kordanth::testing::TempDir;
using kordanth::testing::WriteWholeFile;

// "game G: winner seat S after R rounds" or "game G: no winner after R rounds".
bool IsResultLine(const std::string &line) {
  std::istringstream words(line);
  std::string game, number, first, second, after, rounds, more;
  words >> game >> number >> first >> second;
  if (first == "winner" && second == "seat") {
    int seat = 0;
    words >> seat;
    if (seat < 1 || seat > 7)
      return false;
  } else if (first != "no" || second != "winner") {
    return false;
  }
  int count = -1;
  words >> after >> count >> rounds;
  return game == "game" && number.back() == ':' && after == "after" && count >= 0 &&
         rounds == "rounds" && !(words >> more);
}

class Simulator : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return dir_.File(name); }

  SimRun Sim(const std::string &arguments) const { return RunSimulator(arguments, dir_); }

private:
  TempDir dir_;
};

TEST_F(Simulator, BadArgumentsGiveOneLineOnStandardErrorAndStatusTwo) {
  WriteWholeFile(Path("short.txt"), "0,\"North\",5\n1,\"South\",2\n");
  const std::string cases[] = {
      "--bogus",
      "extra",
      "--seed",
      "--seed -1",
      "--seed 4294967296",
      "--seed 12x",
      "--seed +7",
      "--seed ' 7'",
      "--seats hard,hard",
      "--seats hard,hard,medium,dummy,none,none,none,hard",
      "--seats hard,hard,medium,dummy,none,none,zebra",
      "--seats hard,human,medium,dummy,none,none,none",
      "--seats none,none,none,none,none,none,none",
      "--max-rounds many",
      "--games 0",
      "--database '" + Path("missing.txt") + "'",
      "--database '" + Path("short.txt") + "'",
      "--seats remote,hard,medium,dummy,none,none,none",
      "--host 70000 --seats remote,hard,none,none,none,none,none",
      "--host 0",
      "--host 0 --seats remote,hard,none,none,none,none,none --games 2",
      "--host 0 --seats remote,hard,none,none,none,none,none --code 7KQ2",
      // The host adds its own fingerprint to the secret it is given.
      "--host 0 --seats remote,hard,none,none,none,none,none --code "
      "7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A",
      "--host 0 --seats remote,hard,none,none,none,none,none --wait 0",
      // A turn clock from a second to an hour, for a host only.
      "--host 0 --seats remote,hard,none,none,none,none,none --turn-clock 0",
      "--host 0 --seats remote,hard,none,none,none,none,none --turn-clock 3601",
      "--host 0 --seats remote,hard,none,none,none,none,none --turn-clock 2m",
      "--host 0 --seats remote,hard,none,none,none,none,none --turn-clock",
      "--turn-clock 5",
      "--host 0 --seats remote,hard,none,none,none,none,none --name Anna",
      "--host 0 --seats remote,hard,none,none,none,none,none --watch",
      "--code 7KQ2-MX4D-0PRT-V9HC",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC",
      // A match's values, its companions alone, and what a match does not take.
      "--match",
      "--match 0",
      "--match 1000001",
      "--match 3 --jobs 0",
      "--match 3 --jobs 257",
      "--match 3 --jobs two",
      "--match 3 --shard 3/3",
      "--match 3 --shard -1/3",
      "--match 3 --shard +1/3",
      "--match 3 --shard 1/0",
      "--match 3 --shard 0/1000001",
      "--match 3 --shard 1",
      "--match 3 --shard 1/",
      "--match 3 --shard /2",
      "--expert-budget 0",
      "--expert-budget 100001",
      "--match 3 --expert-budget x",
      "--jobs 2",
      "--shard 0/2",
      "--match 3 --games 2",
      "--match 3 --log",
      "--match 3 --save '" + Path("match.sav") + "'",
      "--match 3 --load '" + Path("match.sav") + "'",
      "--match 3 --seats remote,hard,none,none,none,none,none",
      "--match 3 --host 0 --seats remote,hard,none,none,none,none,none",
      "--match 3 --database '" + Path("missing.txt") + "'",
  };
  // Joining takes no game options, and a host's address and code of its own form.
  const std::string joinCases[] = {
      "--join 127.0.0.1",
      "--join 127.0.0.1:5",
      "--join :5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A",
      "--join 127.0.0.1:0 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A",
      "--join 127.0.0.1:65536 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5U",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --games 2",
      // The secret alone does not say which host to trust.
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --host 6",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --turn-clock 5",
      // More than a day of waiting (nothing listens on port 5, so a wait taken
      // by mistake ends at once).
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --wait 86401",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --wait 2147484",
      // A name of 1 to 24 printable characters, and --name and --watch only to join.
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --name",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --name '   '",
      "--join 127.0.0.1:5 --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A --name " +
          std::string(25, 'x'),
      "--name Anna",
      "--watch",
      "--watch --code 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A",
  };
  // The odds of a fight take no game options, before them or after.
  const std::string oddsCases[] = {
      "--odds",
      "--odds 5",
      "--odds 0 3",
      "--odds 3 0",
      "--odds 10000 3",
      "--odds 3 10000",
      "--odds x 3",
      "--odds 3 +3",
      "--odds 3 -1",
      "--odds 5 3 --attack-style bold",
      "--odds 5 3 --defence-style aggressive",
      "--odds 5 3 --attack-style",
      "--odds 5 3 extra",
      "--odds 5 3 --seed 1",
      "--odds 5 3 --games 2",
      "--odds 5 3 --load '" + Path("missing.sav") + "'",
      "--odds 5 3 --save '" + Path("odds.sav") + "'",
      "--attack-style safe",
      "--defence-style risky --attack-style safe",
      "--seed 1 --odds 5 3",
      "--games 2 --odds 5 3",
      "--seed 1 --attack-style safe",
  };
  auto expectRefused = [this](const std::string &arguments) {
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    ASSERT_FALSE(run.err.empty()) << arguments;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
  };
  for (const std::string &arguments : cases)
    expectRefused("--seed 1 " + arguments);
  for (const std::string &arguments : oddsCases)
    expectRefused(arguments);
  for (const std::string &arguments : joinCases)
    expectRefused(arguments);
}

// --help and --version answer on standard output with status 0, wherever
// they stand; the summary names every option the program takes. An unknown
// option still costs one line and status 2, which points to --help.
TEST_F(Simulator, HelpAndVersionAnswerAndAnUnknownOptionPointsToHelp) {
  const std::string options[] = {
      "--seed",  "--seats",  "--database",   "--claim", "--fortify",       "--max-rounds",
      "--games", "--log",    "--save",       "--load",  "--expert-budget", "--match",
      "--jobs",  "--shard",  "--host",       "--code",  "--join",          "--name",
      "--watch", "--wait",   "--turn-clock", "--odds",  "--attack-style",  "--defence-style",
      "--help",  "--version"};
  for (const char *arguments : {"--help", "--seed 1 --games 2 --help", "--bogus --help"}) {
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.status, 0) << arguments;
    EXPECT_EQ(run.err, "") << arguments;
    EXPECT_TRUE(run.out.starts_with("Usage: kordanth-sim [OPTION]...\n")) << arguments;
    for (const std::string &option : options)
      EXPECT_NE(run.out.find("  " + option + " "), std::string::npos) << option;
  }
  const std::string version = "kordanth-sim " + std::to_string(KORDANTH_VERSION_MAJOR) + "." +
                              std::to_string(KORDANTH_VERSION_MINOR) + "." +
                              std::to_string(KORDANTH_VERSION_PATCH) + "\n";
  for (const char *arguments : {"--version", "--odds 5 3 --version"}) {
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.status, 0) << arguments;
    EXPECT_EQ(run.out, version) << arguments;
    EXPECT_EQ(run.err, "") << arguments;
  }
  for (const char *arguments : {"--bogus", "--seed 1 extra", "-h"}) {
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_TRUE(run.err.ends_with("': try --help\n")) << arguments << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments;
  }
}

// The printed odds against exact fractions worked out in the test, every
// pair of dice styles taking its turn; without styles, aggressive against
// risky.
TEST_F(Simulator, OddsPrintsTheExactOddsOfAFightTillDeath) {
  constexpr std::pair<const char *, kordanth::AttackStyle> kAttacks[] = {
      {"safe", kordanth::AttackStyle::Safe},
      {"medium", kordanth::AttackStyle::Medium},
      {"aggressive", kordanth::AttackStyle::Agressive},
  };
  constexpr std::pair<const char *, kordanth::DefenceStyle> kDefences[] = {
      {"safe", kordanth::DefenceStyle::Safe},
      {"risky", kordanth::DefenceStyle::Risky},
  };
  std::size_t turn = 0;
  for (const auto &[attackers, defenders] : kordanth::testing::kOddsPositions) {
    const auto &[attackName, attack] = kAttacks[turn % 3];
    const auto &[defenceName, defence] = kDefences[turn / 3 % 2];
    ++turn;
    const std::string armies = std::to_string(attackers) + " " + std::to_string(defenders);
    const std::string arguments =
        "--odds " + armies + " --attack-style " + attackName + " --defence-style " + defenceName;
    const ExactOdds exact = ExactFightOdds(attack, defence).From(attackers, defenders);
    const SimRun run = Sim(arguments);
    EXPECT_EQ(run.status, 0) << arguments;
    EXPECT_EQ(run.err, "") << arguments;
    EXPECT_EQ(run.out, "win " + exact.conquest.SixDecimals() + " lost-attacker " +
                           exact.attackerLosses.SixDecimals() + " lost-defender " +
                           exact.defenderLosses.SixDecimals() + "\n")
        << arguments;
  }
  EXPECT_EQ(Sim("--odds 9 4").out,
            Sim("--defence-style risky --odds 9 4 --attack-style aggressive").out);
  EXPECT_NE(Sim("--odds 9 4").out, Sim("--odds 9 4 --attack-style medium").out);
  EXPECT_NE(Sim("--odds 9 4").out, Sim("--odds 9 4 --defence-style safe").out);
}

TEST_F(Simulator, TheSameArgumentsGiveTheSameOutputAndSavedFile) {
  const std::string arguments = "--seed 42 --games 2 --seats hard,medium,dummy,none,hard,none,none "
                                "--log --save '";
  const SimRun first = Sim(arguments + Path("first.sav") + "'");
  const SimRun second = Sim(arguments + Path("second.sav") + "'");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  const std::string saved = ReadWholeFile(Path("first.sav"));
  EXPECT_EQ(saved, ReadWholeFile(Path("second.sav")));

  // The 950 lines, then the exact-game block.
  const std::size_t block = saved.find("\r\nKordanthExactGame 1 ");
  ASSERT_NE(block, std::string::npos);
  std::size_t lines = 1;
  for (std::size_t at = saved.find("\r\n"); at < block; at = saved.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 950u);
  EXPECT_EQ(first.out.find('\r'), std::string::npos) << "turn logs end lines with line feeds";
  EXPECT_NE(first.out.find("Player 1\u2020 Turn 1:\n\nAllocation ("), std::string::npos);
  std::istringstream out(first.out);
  int results = 0;
  for (std::string line; std::getline(out, line);)
    results += IsResultLine(line);
  EXPECT_EQ(results, 2);
}

// The Expert level is a seat type of --seats; its game is saved with the
// seat Hard on its line of the 950 and Expert in the block, and goes on from
// there as Expert.
TEST_F(Simulator, AnExpertSeatPlaysAndIsSavedAsExpert) {
  EXPECT_EQ(Sim("--seed 1 --seats hard,zebra,none,none,none,none,none").err,
            "kordanth-sim: --seats: unknown seat type 'zebra' (use none, hard, medium, dummy, "
            "expert or remote)\n");
  const std::string path = Path("expert.sav");
  const SimRun run = Sim(
      "--seed 3 --max-rounds 1 --seats none,expert,none,hard,none,none,none --save '" + path + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(IsResultLine(run.out.substr(0, run.out.find('\n')))) << run.out;
  const std::string saved = ReadWholeFile(path);
  EXPECT_EQ(kordanth::testing::LineAt(saved, 53).substr(0, 3), " 2 ");
  EXPECT_NE(saved.find("\r\nexpert 0 -1 0 0 0 0 0\r\n"), std::string::npos);
  const SimRun goingOn = Sim("--load '" + path + "' --max-rounds 2 --save '" + path + "'");
  ASSERT_EQ(goingOn.status, 0) << goingOn.err;
  EXPECT_NE(ReadWholeFile(path).find("\r\nexpert 0 -1 0 0 0 0 0\r\n"), std::string::npos);
}

TEST_F(Simulator, StopsAGameOnceItsRoundsHaveBeenPlayed) {
  const SimRun run = Sim("--seed 5 --claim --fortify --max-rounds 30 --games 2");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "game 1: no winner after 30 rounds\ngame 2: no winner after 30 rounds\n");
}

TEST_F(Simulator, ASingleSeatRulesAtOnce) {
  const SimRun run = Sim("--seed 5 --seats none,none,none,medium,none,none,none");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "game 1: winner seat 4 after 0 rounds\n");
}

// A scenario on which no seat can ever take a turn ends within 2 s as a
// stalled game: not played to the round limit, and never won by a seat that
// holds nothing.
TEST_F(Simulator, AScenarioNoSeatCanPlayOnEndsStalledAtOnce) {
  for (const kordanth::testing::StalledBoard &board : kordanth::testing::kStalledBoards) {
    const std::string path = Path("stalled.sav");
    WriteWholeFile(path, kordanth::testing::StalledScenarioText(board));
    const int pid = kordanth::testing::StartSimulator("--seed 1 --load '" + path + "'", Path("out"),
                                                      Path("err"));
    EXPECT_EQ(kordanth::testing::WaitForExit(pid, 2), 0) << board.name;
    EXPECT_EQ(ReadWholeFile(Path("out")),
              "game 1: no winner after 0 rounds: no seat left in play can attack\n")
        << board.name;
  }
}

// A file saved before any game holds no game to play, with or without --seats.
TEST_F(Simulator, LoadRefusesAFileSavedBeforeAnyGame) {
  const kordanth::testing::TableGame before(5);
  const std::string path = Path("before.sav");
  ASSERT_EQ(kordanth::SaveGameFile(path, before.game, before.gen), std::nullopt);
  for (const std::string seats : {"", " --seats hard,hard,none,none,none,none,none"}) {
    const SimRun run = Sim("--seed 1 --load '" + path + "'" + seats);
    EXPECT_EQ(run.status, 2) << seats;
    EXPECT_EQ(run.out, "") << seats;
    EXPECT_EQ(run.err, "kordanth-sim: \"" + path +
                           "\" holds no game: it was saved before any game was set up\n")
        << seats;
  }
}

// A refused file gives the description the window shows, on one line.
TEST_F(Simulator, LoadRefusesADamagedFileAsTheWindowDoes) {
  TempDir files;
  const std::string good = kordanth::SavedGameText(kordanth::testing::BusyGame());
  for (const kordanth::testing::DamagedSave &damaged : kordanth::testing::DamagedSaves()) {
    const std::string path = kordanth::testing::WriteDamagedSave(files, damaged.name, good);
    const SimRun run = Sim("--seed 1 --load '" + path + "'");
    EXPECT_EQ(run.status, 2) << damaged.name;
    EXPECT_EQ(run.out, "") << damaged.name;
    // A folder is no file to the lookup, as in the window.
    const std::string expected =
        damaged.name == "Directory" ? "File not Found !" : damaged.expected;
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST_F(Simulator, LoadPlaysOneGameAndHumanSeatsOnlyWithSeatsGiven) {
  const std::string path = Path("humans.sav");
  WriteWholeFile(path, kordanth::SavedGameText(kordanth::testing::BusyGame()));
  const SimRun human = Sim("--seed 1 --load '" + path + "'");
  EXPECT_EQ(human.status, 2);
  EXPECT_NE(human.err.find("seat 1 of"), std::string::npos) << human.err;
  EXPECT_EQ(Sim("--seed 1 --games 2 --load '" + path + "'").status, 2);
  EXPECT_EQ(Sim("--seed 1 --load '" + Path("missing.sav") + "'").err,
            "kordanth-sim: File not Found !\n");

  const SimRun replaced = Sim("--seed 1 --games 1 --max-rounds 3 --load '" + path +
                              "' --seats hard,medium,dummy,dummy,none,hard,medium");
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(replaced.out, "game 1: no winner after 3 rounds\n");
}

// A file without an exact-game block, as other programs write it, restarts
// as Load Game restarts it: the board, the seat types and the history stay,
// the turn state and the cards start afresh. So does our own file when
// --seats changes who plays.
TEST_F(Simulator, LoadRestartsPlayFromTheBoardOfAFileWithoutExactGame) {
  using kordanth::testing::FirstLines;
  using kordanth::testing::LineAt;
  ASSERT_EQ(Sim("--seed 3 --max-rounds 5 --save '" + Path("exact.sav") + "'").status, 0);
  const std::string mid = FirstLines(ReadWholeFile(Path("exact.sav")), 950);
  WriteWholeFile(Path("mid.sav"), mid);
  const std::string load = "--seed 9 --load '" + Path("mid.sav") + "'";
  const SimRun restarted = Sim(load + " --max-rounds 0 --save '" + Path("out.sav") + "'");
  ASSERT_EQ(restarted.status, 0) << restarted.err;
  EXPECT_EQ(restarted.out, "game 1: no winner after 0 rounds\n");
  const std::string out = FirstLines(ReadWholeFile(Path("out.sav")), 950);
  EXPECT_EQ(FirstLines(out, 42), FirstLines(mid, 42));
  for (int seat = 0; seat < 7; ++seat) {
    const int block = 43 + 10 * seat;
    EXPECT_EQ(LineAt(out, block).substr(0, 3), LineAt(mid, block).substr(0, 3)) << "seat type";
    EXPECT_EQ(LineAt(out, block).substr(3), " 0 ") << "pool";
    EXPECT_EQ(LineAt(out, 116 + 13 * seat), " 0 ") << "hand size";
  }
  EXPECT_EQ(LineAt(mid, 113).substr(0, 6), " 0  6 ") << "round 6 after 5 rounds";
  EXPECT_EQ(LineAt(out, 113).substr(0, 6), " 0  1 ") << "round 1 again";
  EXPECT_EQ(LineAt(out, 115), " 0  0  0 ");
  EXPECT_EQ(out.substr(FirstLines(out, 250).size()), mid.substr(FirstLines(mid, 250).size()));

  const SimRun first = Sim(load);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(IsResultLine(first.out.substr(0, first.out.size() - 1))) << first.out;
  EXPECT_EQ(Sim(load).out, first.out);

  const SimRun seatsGiven = Sim("--seed 9 --load '" + Path("exact.sav") +
                                "' --seats hard,hard,medium,dummy,none,none,none --max-rounds 0 "
                                "--save '" +
                                Path("seats.sav") + "'");
  ASSERT_EQ(seatsGiven.status, 0) << seatsGiven.err;
  EXPECT_EQ(ReadWholeFile(Path("seats.sav")), ReadWholeFile(Path("out.sav")));
}

// A file at the bounds the reader takes plays on and is saved again: play
// stops what grows at those bounds.
TEST_F(Simulator, AGameAtTheBoundsPlaysOnAndSaves) {
  for (const kordanth::testing::GameAtTheBounds &bounded : kordanth::testing::GamesAtTheBounds()) {
    WriteWholeFile(Path("bounds.sav"), bounded.text);
    const SimRun run = Sim("--load '" + Path("bounds.sav") + "' --max-rounds 20 --save '" +
                           Path("after.sav") + "'");
    ASSERT_EQ(run.status, 0) << bounded.name << ": " << run.err;
    const kordanth::SavedGameReading again =
        kordanth::ReadSavedGameFile(Path("after.sav"), kordanth::testing::FreshGame());
    EXPECT_TRUE(std::holds_alternative<kordanth::SavedGameContent>(again)) << bounded.name;
  }
}

// --max-rounds N and --save, then --load and --max-rounds N + M, give the
// same result and file as --max-rounds N + M at once: from inside claiming,
// from start fortifying, from a game already won, and with armies 16 bits
// cannot hold.
TEST_F(Simulator, ALoadedGameGoesOnAsIfItHadNeverStopped) {
  struct RoundTrip {
    std::string game;
    int first;
    int more;
  };
  const RoundTrip trips[] = {
      {"--seed 8 --claim --fortify", 6, 20},
      {"--seed 8 --claim --fortify", 25, 40},
      {"--seed 12 --fortify --seats medium,dummy,none,hard,none,medium,dummy", 30, 15},
      {"--seed 3", 20, 5},
      {"--seed 1 --seats dummy,dummy,none,none,none,none,none", 20000, 10},
  };
  for (const RoundTrip &trip : trips) {
    const std::string limit = " --max-rounds ";
    const SimRun saved =
        Sim(trip.game + limit + std::to_string(trip.first) + " --save '" + Path("a.sav") + "'");
    ASSERT_EQ(saved.status, 0) << trip.game << ": " << saved.err;
    const std::string total = limit + std::to_string(trip.first + trip.more);
    const SimRun loaded =
        Sim("--load '" + Path("a.sav") + "'" + total + " --save '" + Path("b.sav") + "'");
    const SimRun straight = Sim(trip.game + total + " --save '" + Path("c.sav") + "'");
    ASSERT_EQ(loaded.status, 0) << trip.game << ": " << loaded.err;
    EXPECT_EQ(loaded.out, straight.out) << trip.game;
    EXPECT_EQ(ReadWholeFile(Path("b.sav")), ReadWholeFile(Path("c.sav"))) << trip.game;
  }
  // The last trip's armies grew past 16 bits: capped in the 950 lines, whole in the block.
  const std::string file = ReadWholeFile(Path("a.sav"));
  EXPECT_EQ(kordanth::testing::LineAt(file, 26), " 0  32767 ");
  EXPECT_NE(file.find("\r\nfull 26 2 69960\r\n"), std::string::npos);
}

// 64-bit FNV-1a, continued over several texts.
std::uint64_t Fnv1a(const std::string &text, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The fingerprint of a fixed set of runs: every turn log, result line and
// saved file, with random deals, claiming and start fortifying, all seat
// types and several seeds. Speed-ups must leave it as it is; it changes only
// with a change of the rules or of the saved file, in a commit that says which.
TEST_F(Simulator, TheSignatureOfTheFixedRunsStandsAsPinned) {
  const std::string runs[] = {
      "--seed 1 --games 4 --log",
      "--seed 77 --games 3 --claim --fortify --log --seats "
      "hard,medium,hard,medium,hard,medium,hard",
      "--seed 4000000000 --games 3 --fortify --log --seats none,medium,none,hard,dummy,none,medium",
      "--seed 9 --claim --games 2 --log --seats medium,hard,none,none,none,none,dummy",
      "--seed 123 --games 30 --seats hard,hard,medium,medium,hard,medium,none",
  };
  std::uint64_t signature = Fnv1a("");
  for (const std::string &arguments : runs) {
    const SimRun run = Sim(arguments + " --save '" + Path("end.sav") + "'");
    ASSERT_EQ(run.status, 0) << arguments << ": " << run.err;
    signature = Fnv1a(run.out, signature);
    signature = Fnv1a(ReadWholeFile(Path("end.sav")), signature);
  }
  EXPECT_EQ(signature, 0x148a07a94a85c263ull);
}

} // namespace
