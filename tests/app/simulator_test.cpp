// The headless simulator as its users run it: the built program, its standard
// output, standard error, exit status and saved file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using kordanth::testing::ReadWholeFile;
using kordanth::testing::TempDir;
using kordanth::testing::WriteWholeFile;

struct SimRun {
  int status = -1;
  std::string out;
  std::string err;
};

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

  SimRun Sim(const std::string &arguments) const {
    const std::string command = "'" KORDANTH_BUILD_DIR "/kordanth-sim' " + arguments + " >'" +
                                Path("out") + "' 2>'" + Path("err") + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWholeFile(Path("out")),
            ReadWholeFile(Path("err"))};
  }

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
      "--seats hard,hard",
      "--seats hard,hard,medium,dummy,none,none,none,hard",
      "--seats hard,hard,medium,dummy,none,none,zebra",
      "--seats hard,human,medium,dummy,none,none,none",
      "--seats none,none,none,none,none,none,none",
      "--max-rounds many",
      "--games 0",
      "--database '" + Path("missing.txt") + "'",
      "--database '" + Path("short.txt") + "'",
  };
  for (const std::string &arguments : cases) {
    const SimRun run = Sim("--seed 1 " + arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    ASSERT_FALSE(run.err.empty()) << arguments;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
  }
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

  std::size_t lines = 0;
  for (std::size_t at = saved.find("\r\n"); at != std::string::npos;
       at = saved.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 950u);
  EXPECT_EQ(first.out.find('\r'), std::string::npos) << "turn logs end lines with line feeds";
  EXPECT_NE(first.out.find("Player 1\u2020 Turn 1:\n\nAllocation ("), std::string::npos);
  std::istringstream out(first.out);
  int results = 0;
  for (std::string line; std::getline(out, line);)
    results += IsResultLine(line);
  EXPECT_EQ(results, 2);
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

} // namespace
