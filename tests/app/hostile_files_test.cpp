// The faults that hostile files and fault injection found in the simulator's
// --load, --database and --save, each one now refused or handled, as the
// simulator's users meet them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "model/board.h"
#include "storage/saved_game.h"
#include "support/sample_games.h"
#include "support/simulator_run.h"
#include "support/temp_dir.h"

namespace kordanth {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::SimRun;
using testing::TempDir;
using testing::WriteWholeFile;

// The single quotes keep a temporary path as one argument on the simulator's command line.
std::string Quoted(const std::string &path) { return "'" + path + "'"; }

// A saved game of FreshGame's computer seats, spoiled by change.
std::string LoadOf(const TempDir &dir, const std::function<void(Game &)> &change) {
  Game game = testing::FreshGame();
  // Seat 0 is made Hard before change runs, so a change can still alter it.
  game.Players[0].PType = PlayerType::Hard;
  change(game);
  const std::string path = dir.File("game.sav");
  // The spoiled game is saved as it stands; finding the fault is left to --load.
  WriteWholeFile(path, SavedGameText(game));
  return "--load " + Quoted(path);
}

// The shipped map with every record line passed through change (line number
// from 1, line); the line comes back as it should be written.
std::string DatabaseOf(const TempDir &dir,
                       const std::function<std::string(int, const std::string &)> &change) {
  // The macro names the source data folder, joined to the file name as adjacent string literals.
  std::istringstream shipped(ReadWholeFile(KORDANTH_SOURCE_DATA_DIR "/database.txt"));
  std::string text;
  int number = 0;
  // The pre-increment numbers lines from 1, and each line gets its newline back whether or not the
  // shipped last line had one.
  for (std::string line; std::getline(shipped, line);)
    text += change(++number, line) + "\n";
  const std::string path = dir.File("database.txt");
  WriteWholeFile(path, text);
  return "--database " + Quoted(path);
}

// The shipped map with the line of that number (from 1) written as text.
std::function<std::string(const TempDir &)> DatabaseWithLine(int lineNumber, std::string text) {
  // Both values are copied into the returned function, which runs after this call has ended; the
  // inner lambda's references are used only while DatabaseOf runs.
  return [lineNumber, text](const TempDir &d) {
    return DatabaseOf(
        d, [&](int number, const std::string &line) { return number == lineNumber ? text : line; });
  };
}

// A country line (7..48) with the neighbours for which drop is true made
// empty slots.
std::string WithoutNeighbours(const std::string &line, const std::function<bool(int)> &drop) {
  std::istringstream fields(line);
  std::string field, out;
  for (int index = 0; std::getline(fields, field, ','); ++index) {
    // Fields from the fourth on are neighbour numbers: with drop true for 31,
    // 5,37,"Indonesia",31,38,40,-1,-1,-1 becomes 5,37,"Indonesia",-1,38,40,-1,-1,-1.
    if (index >= 3 && drop(std::stoi(field)))
      field = "-1";
    out += (index == 0 ? "" : ",") + field;
  }
  return out;
}

// The country number is the second field, after the first comma.
int CountryOf(const std::string &line) { return std::stoi(line.substr(line.find(',') + 1)); }

// Countries 37 to 40, Indonesia first, are the group the Oceania faults cut off.
bool InOceania(int country) { return country >= 37 && country <= 40; }

struct Fault {
  const char *name;
  // Puts the files in place and gives the simulator's arguments.
  std::function<std::string(const TempDir &)> arrange;
  std::string expected; // part of standard error; "" for a run that succeeds
  // Runs after the simulator in either case; by default it checks nothing.
  std::function<void(const TempDir &)> check = [](const TempDir &) {};
};

// Each name starts with the number of the group it belongs to.
std::vector<Fault> Faults() {
  return {
      // 1. Impossible boards.
      {"1 countries of an empty seat",
       [](const TempDir &d) {
         // The message counts seats from 1, so seat index 2 appears as seat 3.
         return LoadOf(d, [](Game &g) { g.Players[2].PType = PlayerType::None; });
       },
       "line 3: country 3 is owned by seat 3, whose player type is 0 (none)"},
      {"1 an empty seat given by --seats",
       [](const TempDir &d) {
         // The save itself is sound; --seats empties the third seat, and the message says the
         // fault came with that option.
         return LoadOf(d, [](Game &) {}) + " --seats hard,hard,none,none,none,none,none";
       },
       "with --seats: line 3: country 3 is owned by seat 3, whose player type is 0 (none)"},
      {"1 every owned country without an army",
       [](const TempDir &d) {
         // With every country empty, only the first, country 1 in the message, is reported.
         return LoadOf(d, [](Game &g) {
           for (int c = 0; c < kCountries; ++c)
             SetArmies(g, c, 0);
         });
       },
       "line 1: country 1, owned by seat 1, holds no army"},
      {"1 every country owned by nobody",
       [](const TempDir &d) {
         return LoadOf(d, [](Game &g) {
           for (int c = 0; c < kCountries; ++c) {
             // Unowned countries are given no armies, so the only fault left is that no seat owns
             // one.
             SetOwner(g, c, kNobody);
             SetArmies(g, c, 0);
           }
         });
       },
       "no seat in play owns a country"},
      {"1 start armies no game hands out",
       [](const TempDir &d) {
         // A count outside the 0 to 25 the message allows.
         return LoadOf(d, [](Game &g) { g.Players[1].StartArmiesLeft = 32767; });
       },
       "\"32767\", the start armies left of seat 2, must be 0 to 25"},
      // 2. The game that outgrows the file's numbers is the exact saves' to handle.
      // 3. Maps on which a game cannot end.
      {"3 Oceania cut off both ways",
       [](const TempDir &d) {
         return DatabaseOf(d, [](int number, const std::string &line) {
           if (number <= 6)
             return line;
           const bool inside = InOceania(CountryOf(line));
           // Each country loses the neighbours on the other side of the Oceania boundary, so
           // neither side can reach the other.
           return WithoutNeighbours(line, [&](int n) { return n >= 0 && InOceania(n) != inside; });
         });
       },
       "no chain of borders joins country 37 \"Indonesia\" to country 0 \"Argentina\""},
      {"3 Indochina no longer lists Indonesia, which still lists Indochina",
       [](const TempDir &d) {
         return DatabaseOf(d, [](int number, const std::string &line) {
           return number == 38 ? WithoutNeighbours(line, [](int n) { return n == 37; }) : line;
         });
       },
       "line 44: country record 38, field 4 (neighbour): country 37 \"Indonesia\" lists country "
       "31 \"Indochina\" as a neighbour, but country 31 does not list country 37"},
      {"3 a country no other country lists",
       [](const TempDir &d) {
         return DatabaseOf(d, [](int number, const std::string &line) {
           if (number <= 6)
             return line;
           const bool indonesia = CountryOf(line) == 37;
           // Indonesia loses all its neighbours and every other country drops 37, so the borders
           // still agree and only reachability fails.
           return WithoutNeighbours(line, [&](int n) { return indonesia || n == 37; });
         });
       },
       "country 37 \"Indonesia\" can be reached from no other country"},
      {"3 no borders at all",
       [](const TempDir &d) {
         return DatabaseOf(d, [](int number, const std::string &line) {
           // Every neighbour slot, the -1 ones included, becomes -1.
           return number <= 6 ? line : WithoutNeighbours(line, [](int) { return true; });
         });
       },
       "country 0 \"Argentina\" can be reached from no other country"},
      {"3 a negative bonus", DatabaseWithLine(2, "1,\"South America\",-5"),
       "continent record 2, field 3 (bonus): -5 is outside 0..100"},
      // 4. The map reader's limits.
      {"4 a 2 GiB sparse map",
       [](const TempDir &d) {
         const std::string arguments = DatabaseOf(d, [](int, const std::string &l) { return l; });
         // resize_file pads the written map with zero bytes up to 2^31 bytes, far past the 1 MiB
         // limit.
         fs::resize_file(d.File("database.txt"), std::uintmax_t{1} << 31);
         // The arguments were built before the resize, which only lengthens the file they name.
         return arguments;
       },
       "the file is larger than 1 MiB"},
      {"4 a field of half a megabyte, under the size limit",
       DatabaseWithLine(3, "2,\"Europe\"," + std::string(500'000, '7')),
       "field 3 (bonus): \"" + std::string(40, '7') + "...\" does not fit"},
      {"4 an unterminated quote in a number", DatabaseWithLine(8, "1,\"1,Peru,41,2,0,-1,-1,-1"),
       "country record 2, field 2 (country number): \"\"1,Peru,41,2,0,-1,-1,-1?1,2,\"Brazil\"\" is "
       "not a number"},
      {"4 a border written +31", DatabaseWithLine(44, "5,37,\"Indonesia\",+31,38,40,-1,-1,-1"),
       "line 44: country record 38, field 4 (neighbour): \"+31\" is not a number"},
      {"4 a border written with blanks around it",
       DatabaseWithLine(44, "5,37,\"Indonesia\",31, 38 ,40,-1,-1,-1"),
       "line 44: country record 38, field 5 (neighbour): \" 38 \" is not a number"},
      {"4 a border written in quotes",
       DatabaseWithLine(44, "5,37,\"Indonesia\",31,38,\"40\",-1,-1,-1"),
       "line 44: country record 38, field 6 (neighbour): \"\"40\"\" is not a number"},
      // 5. Saving replaces only ordinary files.
      {"5 a FIFO",
       [](const TempDir &d) {
         ::mkfifo(d.File("fifo").c_str(), 0666);
         // The check then confirms the FIFO was left in place, not replaced by a file.
         return "--save " + Quoted(d.File("fifo"));
       },
       "it is a FIFO, not a file",
       [](const TempDir &d) { EXPECT_TRUE(fs::is_fifo(d.File("fifo"))); }},
      {"5 a device",
       [](const TempDir &d) {
         // A link into /dev; the check confirms /dev/null is still a character device afterwards.
         fs::create_symlink("/dev/null", d.File("null"));
         return "--save " + Quoted(d.File("null"));
       },
       "it is a device, not a file",
       [](const TempDir &) { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
      {"5 a folder", [](const TempDir &d) { return "--save " + Quoted(d.path().string()); },
       "it is a folder, not a file"},
      {"5 a read-only file",
       [](const TempDir &d) {
         WriteWholeFile(d.File("kept.sav"), "kept");
         // Read-only for everyone; the check confirms the old content was kept.
         fs::permissions(d.File("kept.sav"), fs::perms(0444));
         return "--save " + Quoted(d.File("kept.sav"));
       },
       "the file is read-only",
       [](const TempDir &d) { EXPECT_EQ(ReadWholeFile(d.File("kept.sav")), "kept"); }},
      {"5 a link is followed",
       [](const TempDir &d) {
         fs::create_directory(d.File("real"));
         // The relative target resolves inside d and does not exist yet, so a save must create
         // real/game.sav through the link.
         fs::create_symlink("real/game.sav", d.File("link.sav"));
         return "--max-rounds 1 --save " + Quoted(d.File("link.sav"));
       },
       "",
       [](const TempDir &d) {
         // The link must stay a link, with a non-empty regular file behind it.
         EXPECT_TRUE(fs::is_symlink(d.File("link.sav")));
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d.File("real/game.sav"))));
         EXPECT_FALSE(ReadWholeFile(d.File("real/game.sav")).empty());
       }},
      // 6. Saves killed halfway: the next one clears what they left.
      {"6 saves killed by SIGKILL",
       [](const TempDir &d) {
         for (int round = 0; round < 10; ++round) {
           // Each run is killed a little later than the one before: after 0, 20, and so on up to
           // 180 milliseconds.
           const int child = testing::StartSimulator("--max-rounds 0 --games 30 --save " +
                                                     Quoted(d.File("k.sav")));
           ::usleep(static_cast<useconds_t>(20000 * round));
           ::kill(child, SIGKILL);
           ::waitpid(child, nullptr, 0);
         }
         // A last save to the same path must leave k.sav as the folder's only entry.
         return "--max-rounds 0 --save " + Quoted(d.File("k.sav"));
       },
       "",
       [](const TempDir &d) { EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), {}), 1); }},
      // 7. The save path is checked before a game is played.
      {"7 a folder that is not there",
       [](const TempDir &d) { return "--games 500 --save " + Quoted(d.File("none/a.sav")); },
       "No such file or directory"},
  };
}

TEST(HostileFiles, EachFaultIsRefusedOnOneLineOrHandled) {
  for (const Fault &fault : Faults()) {
    // Failures are tagged with the fault's name.
    SCOPED_TRACE(fault.name);
    TempDir files;
    // The run gets a folder apart from files, so checks that count or read files see only what
    // arrange and the save made.
    TempDir scratch;
    const std::string arguments = fault.arrange(files);
    // A fixed seed makes each run the same.
    const SimRun run = testing::RunSimulator("--seed 1 " + arguments, scratch);
    if (fault.expected.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
    } else {
      // A refusal must exit with status 2 and print nothing on standard output.
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "") << "nothing was played";
      // rfind from 0 can only match at the start, so this tests that the error begins with the
      // program's name.
      EXPECT_EQ(run.err.rfind("kordanth-sim: ", 0), 0u) << run.err.substr(0, 500);
      EXPECT_NE(run.err.find(fault.expected), std::string::npos) << run.err.substr(0, 500);
      // The first newline must be the last character: exactly one line.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
      // The output must also stay under 400 bytes, however long the offending input.
      EXPECT_LT(run.err.size(), 400u);
    }
    fault.check(files);
  }
}

} // namespace
} // namespace kordanth
