// A long run of hostile files and faults against the readers and the saving,
// outside the test command: kordanth_hostile_run [SEED]. Every file is either
// refused with a short one-line description or taken; a taken saved game must
// play (a turn is taken, or the game is over with a winner), a taken map must
// carry a game. Saves are killed and written onto a full disk; the target
// must always hold a whole file and no temporary may stay behind. Prints the
// counts; exits 1 at the first broken promise (a crash ends it anyway).
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "model/map_database.h"
#include "play/load_game.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "storage/atomic_file.h"
#include "storage/saved_game.h"
#include "storage/saved_game_checks.h"
#include "support/temp_dir.h"

namespace {

using namespace kordanth;
namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// The map database shipped with the sources, at a path fixed when the program is built.
const std::string kDatabase = KORDANTH_SOURCE_DATA_DIR "/database.txt";

// The one generator behind every random choice, seeded in main, so a seed repeats a whole run.
std::mt19937 rng;
// Keys without ", " count files tried per category; keys with it count an outcome inside that
// category.
std::map<std::string, int> counts;

// Uniform in 0 to n - 1; n must be at least 1.
int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

// Keeps the offending file in hostile-broken.bin in the working directory before exiting with 1.
[[noreturn]] void Broken(const std::string &what, const std::string &file) {
  std::fprintf(stderr, "BROKEN: %s\n", what.c_str());
  WriteWholeFile("hostile-broken.bin", file);
  std::fprintf(stderr, "the file is in hostile-broken.bin\n");
  std::exit(1);
}

// A refusal must be non-empty, at most 400 characters, and hold no carriage return or line feed.
void ExpectShortLine(const std::string &refusal, const std::string &file) {
  if (refusal.empty() || refusal.size() > 400 || refusal.find_first_of("\r\n") != std::string::npos)
    Broken("refusal not one short line: " + refusal.substr(0, 400), file);
}

// Members are built in declaration order, so game, ui and gen exist before ctx is built from them.
struct Table {
  Game game;
  SilentFrontEnd ui;
  Generator gen{1};
  Context ctx{game, ui, gen};
};

// nullptr when StartUpWithoutWindow returns a true value; otherwise the game is set to end
// quickly.
std::unique_ptr<Table> StartedTable(const std::string &database) {
  auto table = std::make_unique<Table>();
  NoStoredSettings settings;
  if (StartUpWithoutWindow(table->game, table->gen, database, settings))
    return nullptr;
  table->game.QuickEnding = true;
  return table;
}

// Good saved games from every phase of real games, the seeds of the damage.
std::vector<std::string> GoodSaves() {
  std::vector<std::string> saves;
  // Eight setups: even ones use a random setup, setups 2, 3, 6 and 7 fortify at start, 2 + setup %
  // 6 seats take types 2, 3 or 4 in turn, and the remaining seats are None.
  for (int setup = 0; setup < 8; ++setup) {
    auto table = StartedTable(kDatabase);
    Game &game = table->game;
    game.RandomSetup = setup % 2 == 0;
    game.FortifyAtStart = setup % 4 >= 2;
    const int seats = 2 + setup % 6;
    for (int s = 0; s < kSeats; ++s)
      game.Players[s].PType = s < seats ? PlayerType(2 + (s + setup) % 3) : PlayerType::None;
    // Each setup has its own generator seed, so the eight games differ.
    table->gen = Generator(static_cast<std::uint32_t>(setup));
    StartGame(table->ctx, false);
    for (int turn = 0; turn < 600; turn += 1) {
      const LoopStatus status = PlayRounds(table->ctx, {.maxTurns = 1});
      // A save every 15 turns and at game over, so the seeds cover every phase up to the end.
      if (turn % 15 == 0 || status == LoopStatus::GameOver)
        saves.push_back(SavedGameText(game));
      if (status == LoopStatus::GameOver)
        break;
    }
  }
  return saves;
}

// The file read as the simulator's --load reads it, then played for a few
// rounds with computer players in every seat that has one.
void TryLoad(const std::string &category, const std::string &path, const std::string &text) {
  // The file is counted before reading, so the category total includes every outcome.
  ++counts[category];
  WriteWholeFile(path, text);
  auto table = StartedTable(kDatabase);
  SavedGameReading reading = ReadChosenSave(path, table->game);
  if (const auto *refusal = std::get_if<std::string>(&reading)) {
    ExpectShortLine(*refusal, text);
    ++counts[category + ", refused"];
    return;
  }
  // Anything not refused is taken as a SavedGameContent.
  auto &content = std::get<SavedGameContent>(reading);
  // Saved before any game: the simulator refuses it, as there is nothing to play.
  if (HoldsNoGame(content.game)) {
    ++counts[category + ", holding no game"];
    return;
  }
  // Human seats become Medium so the game can be played here without any input.
  for (int s = 0; s < kSeats; ++s) {
    if (content.game.Players[s].PType == PlayerType::Human)
      content.game.Players[s].PType = PlayerType::Medium;
  }
  PutLoadedGame(table->ctx, std::move(content));
  StartGame(table->ctx, true);
  const LoopStatus status = PlayRounds(table->ctx, {.maxRounds = 8});
  const Game &game = table->game;
  // The game counts as won when play ended with country 0 owned by a seat whose type is active.
  const bool won = status == LoopStatus::GameOver && game.Countries[0].Owner >= 0 &&
                   IsActive(game.Players[game.Countries[0].Owner].PType);
  // A taken game must either be won or have played at least one turn within 8 rounds.
  if (!won && game.Loop.TurnsPlayed == 0)
    Broken("a loaded game in which no turn is taken", text);
  ++counts[category + ", taken and played"];
}

// Replacement values: numbers of many sizes and signs, an empty value, a blank, and text that is
// no plain number.
const char *kValues[] = {"0",     "-1", "1",  "2",  "25",  "26", "32767", "-32768",
                         "40000", "99", "x",  "",   "--1", " ",  "42",    "43",
                         "6",     "7",  "12", "-2", "100", "3",  "1e3",   "\"7\""};

// One value, one line or one kind of value spoiled.
std::string Damaged(const std::string &good) {
  // Splits the text into lines at each CRLF.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < good.size();) {
    const std::size_t end = good.find("\r\n", at);
    lines.push_back(good.substr(at, end - at));
    at = end + 2;
  }
  // Four kinds of damage, chosen with equal chance.
  const int kind = Below(4);
  const std::string value = kValues[Below(std::size(kValues))];
  if (kind == 0) { // one value
    std::string &line = lines[static_cast<std::size_t>(Below(static_cast<int>(lines.size())))];
    // The first three characters of a random line give way to the value between spaces: "abcdef"
    // with "99" becomes " 99 def".
    line = " " + value + " " + line.substr(std::min(line.size(), std::size_t{3}));
  } else if (kind == 1) { // one whole line
    // A random line becomes just the value between spaces.
    lines[static_cast<std::size_t>(Below(static_cast<int>(lines.size())))] = " " + value + " ";
  } else if (kind == 2) { // the same value in every country's armies, or owner
    // The first kCountries lines are split at the first space after their first character: for " a
    // b", the armies mode gives " a v " and the owner mode " v b".
    const bool armies = Below(2) == 0;
    for (int c = 0; c < kCountries; ++c) {
      std::string &line = lines[static_cast<std::size_t>(c)];
      const std::size_t gap = line.find(' ', 1);
      line = armies ? line.substr(0, gap) + " " + value + " " : " " + value + line.substr(gap);
    }
  } else { // a seat's type or its start armies
    const int seat = Below(kSeats);
    std::string &line = lines[static_cast<std::size_t>(42 + 10 * seat + (Below(2) ? 0 : 8))];
    // Either the first field is replaced, keeping everything from the first space after the first
    // character, or the last field, cutting at the last space before the final character.
    line = Below(2) ? " " + value + line.substr(line.find(' ', 1))
                    : line.substr(0, line.rfind(' ', line.size() - 2)) + " " + value + " ";
  }
  std::string text;
  // Lines are rejoined with a CRLF after each, the last one included.
  for (const std::string &line : lines)
    text += line + "\r\n";
  return text;
}

// One to eight flips, each toggling a single random bit of a random byte; the text must not be
// empty.
std::string Flipped(std::string text) {
  const int flips = 1 + Below(8);
  for (int i = 0; i < flips; ++i)
    text[static_cast<std::size_t>(Below(static_cast<int>(text.size())))] ^=
        static_cast<char>(1 << Below(8));
  return text;
}

// Up to 11999 bytes; half the time only spaces, minus signs, digits, line ends and commas,
// otherwise any byte, and sizeof minus 1 keeps the terminating NUL out of the draw.
std::string RandomBytes() {
  std::string text(static_cast<std::size_t>(Below(12000)), '\0');
  const bool digits = Below(2) == 0;
  const char alphabet[] = " -0123456789\r\n,";
  for (char &c : text)
    c = digits ? alphabet[Below(sizeof alphabet - 1)] : static_cast<char>(Below(256));
  return text;
}

// Each kind of file is written over the same path and read by TryLoad; main gives how many of
// each.
void SavedGames(const std::vector<std::string> &goods, const TempDir &dir, int damaged,
                int truncated, int random, int flipped) {
  const std::string path = dir.File("hostile.sav");
  auto pick = [&] {
    return goods[static_cast<std::size_t>(Below(static_cast<int>(goods.size())))];
  };
  std::puts("damaged saved games");
  for (int i = 0; i < damaged; ++i)
    TryLoad("damaged saved games", path, Damaged(pick()));
  std::puts("truncations");
  for (int i = 0; i < truncated; ++i) {
    const std::string good = pick();
    // A random prefix, always shorter than the whole save, possibly empty.
    TryLoad("truncated saved games", path,
            good.substr(0, static_cast<std::size_t>(Below(static_cast<int>(good.size())))));
  }
  std::puts("random files and byte flips");
  for (int i = 0; i < random; ++i)
    TryLoad("random files", path, RandomBytes());
  for (int i = 0; i < flipped; ++i)
    TryLoad("byte-flipped saved games", path, Flipped(pick()));
}

std::string DamagedMap(const std::string &good) {
  std::string text = good;
  // Six kinds of damage, one chosen per map.
  switch (Below(6)) {
  case 0:
    return Flipped(text);
  case 1:
    return text.substr(0, static_cast<std::size_t>(Below(static_cast<int>(text.size()))));
  case 2: { // a border removed, or made one-way, or pointed elsewhere
    for (int n = 1 + Below(12); n > 0; --n) {
      // From a random position, the field after the next comma is replaced by a number from -1 to
      // 42; this ends early when no comma follows.
      std::size_t at =
          text.find(',', static_cast<std::size_t>(Below(static_cast<int>(text.size()))));
      if (at == std::string::npos)
        break;
      const std::size_t end = text.find_first_of(",\n", at + 1);
      text.replace(at + 1, end - at - 1, std::to_string(Below(44) - 1));
    }
    return text;
  }
  case 3: { // a bonus
    // The field after the last comma before the first line end at or after a random position below
    // 120 is replaced by a value from kValues.
    const std::size_t line = text.find('\n', static_cast<std::size_t>(Below(120)));
    const std::size_t comma = text.rfind(',', line);
    return text.substr(0, comma + 1) + kValues[Below(std::size(kValues))] + text.substr(line);
  }
  case 4: // a huge field
    // A run of up to 1,999,999 nines inserted at a random place.
    return text.insert(static_cast<std::size_t>(Below(static_cast<int>(text.size()))),
                       std::string(static_cast<std::size_t>(Below(2'000'000)), '9'));
  default: // a stray quote
    return text.insert(static_cast<std::size_t>(Below(static_cast<int>(text.size()))), "\"");
  }
}

void MapDatabases(const TempDir &dir, int n) {
  std::puts("damaged map databases");
  const std::string good = ReadWholeFile(kDatabase);
  const std::string path = dir.File("database.txt");
  const std::string category = "damaged map databases";
  // The count rises at the end of every pass, refused ones too, since continue still runs the
  // loop's increment.
  for (int i = 0; i < n; ++i, ++counts[category]) {
    const std::string text = DamagedMap(good);
    WriteWholeFile(path, text);
    Game game;
    Generator gen(1);
    // A refusal must be one short line; a taken map must carry a game of four Hard seats that
    // plays at least one turn in 8 rounds.
    if (auto refusal = LoadMapDatabase(path, game, gen)) {
      ExpectShortLine(*refusal, text);
      ++counts[category + ", refused"];
      continue;
    }
    auto table = StartedTable(path);
    for (int s = 0; s < 4; ++s)
      table->game.Players[s].PType = PlayerType::Hard;
    StartGame(table->ctx, false);
    PlayRounds(table->ctx, {.maxRounds = 8});
    if (table->game.Loop.TurnsPlayed == 0)
      Broken("a game on a taken map takes no turn", text);
    ++counts[category + ", taken and played"];
  }
}

void ExpectWholeAndAlone(const fs::path &folder, const std::string &target,
                         const std::vector<std::string> &contents) {
  // The target must match one of the given contents exactly, and the folder must hold nothing but
  // the target.
  const std::string now = ReadWholeFile(target);
  if (std::find(contents.begin(), contents.end(), now) == contents.end())
    Broken("a target holds a partial file", now);
  for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
    if (entry.path() != fs::path(target))
      Broken("a temporary stayed: " + entry.path().string(), "");
  }
}

// Saves killed at random moments, by a forked writer and by the simulator.
void KilledSaves(int forked, int simulated) {
  std::puts("saves killed by SIGKILL");
  TempDir dir;
  // The two large contents differ in every byte, so a mix or a cut write matches neither.
  const std::vector<std::string> contents = {std::string(150000, 'a'), std::string(90000, 'b'),
                                             "last"};
  const std::string target = dir.File("killed.sav");
  WriteWholeFile(target, contents[0]);
  for (int i = 0; i < forked; ++i, ++counts["saves killed (forked writer)"]) {
    const pid_t child = ::fork();
    // The child replaces the file forever, switching between the two large contents, until the
    // parent kills it 0 to 2999 microseconds later.
    if (child == 0) {
      for (int k = 0;; ++k)
        ReplaceFileContent(target, contents[static_cast<std::size_t>(k % 2)]);
    }
    ::usleep(static_cast<useconds_t>(Below(3000)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = ReadWholeFile(target);
    // The target already held contents[0] before any child wrote, so after every kill it must hold
    // one whole content.
    if (now != contents[0] && now != contents[1])
      Broken("a killed save left a partial file", now);
  }
  // The simulator, silenced, plays 20 games saving to the same target and is killed 0 to 119999
  // microseconds after the fork; exit code 127 marks a failed exec.
  const std::string sim = KORDANTH_BUILD_DIR "/kordanth-sim";
  for (int i = 0; i < simulated; ++i, ++counts["saves killed (simulator)"]) {
    const pid_t child = ::fork();
    if (child == 0) {
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      ::execl(sim.c_str(), "kordanth-sim", "--max-rounds", "0", "--games", "20", "--save",
              target.c_str(), static_cast<char *>(nullptr));
      ::_exit(127);
    }
    ::usleep(static_cast<useconds_t>(Below(120000)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  // A last save of "last" must succeed and leave no temporary from any killed writer.
  ReplaceFileContent(target, contents[2]);
  ExpectWholeAndAlone(dir.path(), target, {contents[2]});
}

// A small file system filled up: every save fails, the old file stays whole.
void FullDisk(int n) {
  TempDir dir;
  // Mounting needs privileges, so without them this part is skipped rather than failed.
  if (::mount("hostile", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
    std::puts("full disk: skipped (no tmpfs mount here)");
    return;
  }
  std::puts("saves onto a full disk");
  const std::string target = dir.File("game.sav");
  WriteWholeFile(target, std::string(9000, 'g'));
  // The filler takes the space left after the 9000-byte target.
  WriteWholeFile(dir.File("filler"), std::string(64 * 1024, 'f')); // fills what is left
  const std::string text = SavedGameText(Game{});
  for (int i = 0; i < n; ++i, ++counts["saves onto a full disk"]) {
    // Each save of up to 19999 extra spaces must report failure.
    if (!ReplaceFileContent(target,
                            text + std::string(static_cast<std::size_t>(Below(20000)), ' ')))
      Broken("a save onto a full disk succeeded", "");
    // The filler is removed so the folder holds only the target for the check, then written again
    // for the next try.
    fs::remove(dir.File("filler"));
    ExpectWholeAndAlone(dir.path(), target, {std::string(9000, 'g')});
    WriteWholeFile(dir.File("filler"), std::string(64 * 1024, 'f'));
  }
  ::umount(dir.path().c_str());
}

} // namespace

int main(int argc, char **argv) {
  // Line by line, so that no forked child inherits unwritten output.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // The first argument is the seed, 1 without one.
  rng.seed(argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1u);
  TempDir dir;
  const std::vector<std::string> goods = GoodSaves();
  std::printf("%zu good saved games from real games as seeds\n", goods.size());
  // Numbers of damaged, truncated, random and byte-flipped files, in that order.
  SavedGames(goods, dir, 9000, 5000, 2500, 3500);
  MapDatabases(dir, 4000);
  KilledSaves(900, 150);
  FullDisk(500);
  int files = 0;
  for (const auto &[what, count] : counts) {
    std::printf("%-32s %6d\n", what.c_str(), count);
    // Only category totals, keys without ", ", add to the files counted.
    if (what.find(", ") == std::string::npos)
      files += count;
  }
  std::printf("%-32s %6d\n", "files in all", files);
  return 0;
}
