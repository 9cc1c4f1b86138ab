// kordanth-sim: computer-only games without any window. Standard output carries
// only what the same arguments always reproduce (turn logs, results); the seed
// drawn from the clock and the timing go to standard error.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/bounded_option.h"
#include "app/match_options.h"
#include "app/match_play.h"
#include "app/odds_option.h"
#include "app/result_line.h"
#include "app/seat_list.h"
#include "app/sim_network.h"
#include "app/sim_start_up.h"
#include "app/sim_usage.h"
#include "expert/expert_planner.h"
#include "model/front_end.h"
#include "model/seed.h"
#include "model/whole_number.h"
#include "net/join_code.h"
#include "play/load_game.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "storage/atomic_file.h"
#include "storage/saved_game.h"
#include "storage/saved_game_checks.h"

namespace {

using namespace kordanth;

// The exit status for a refused command line, an unusable save target, a refused load or a failed
// start-up; a save that fails after play returns 1.
constexpr int kUsageStatus = 2;

// Everything the command line sets. By default four seats play (hard, hard, medium, dummy) and
// three are empty, for one game of at most 1000 rounds.
struct SimOptions {
  std::optional<std::uint32_t> seed;
  SeatList seats{PlayerType::Hard, PlayerType::Hard, PlayerType::Medium, PlayerType::Dummy,
                 PlayerType::None, PlayerType::None, PlayerType::None};
  std::optional<std::string> database;
  bool claim = false;
  bool fortify = false;
  int maxRounds = 1000;
  int games = 1;
  int expertBudget = kDefaultExpertBudget;
  bool log = false;
  std::optional<std::string> save;
  // Records that --seats appeared, since seats always holds a list.
  bool seatsGiven = false;
  std::optional<std::string> load;
  NetworkOptions network;
  MatchOptions match;
  bool gameOptionGiven = false;    // any option but those of joining a host
  bool networkOptionGiven = false; // --host, --join, --code, --wait, --turn-clock, --name or
                                   // --watch
  bool joinOptionGiven = false;    // --name or --watch
};

// The network options that take a value; --watch is a flag and is handled on its own.
bool IsNetworkOption(std::string_view option) {
  return option == "--host" || option == "--join" || option == "--code" || option == "--wait" ||
         option == "--name" || option == "--turn-clock";
}

// A match plays new games of its own, on their own; its companions need it.
std::optional<std::string> MatchProblem(const SimOptions &options) {
  // A match count of 0 is treated as no match, here and in main.
  if (options.match.games == 0) {
    if (options.match.companionGiven)
      return std::string("--jobs and --shard go with --match");
    return std::nullopt;
  }
  // games != 1 stands for --games given, since 1 is its default; "--games 1" therefore passes.
  if (options.games != 1 || options.load || options.save || options.log ||
      options.networkOptionGiven)
    return std::string("--match plays games of its own: no --games, --load, --save, --log or "
                       "network options");
  return std::nullopt;
}

// The options that go with --host or --join, and remote seats only with --host.
std::optional<std::string> NetworkProblem(const SimOptions &options) {
  const NetworkOptions &network = options.network;
  const bool remoteSeat =
      std::ranges::find(options.seats, PlayerType::Human) != options.seats.end();
  // The checks run in order: join-only options, the turn clock, then join, host, remote seats
  // without a host, and leftover network options.
  if (options.joinOptionGiven && !network.join)
    return std::string("--name and --watch go with --join");
  if (network.turnClockSeconds && !network.hostPort)
    return std::string("--turn-clock goes with --host");
  if (network.join) {
    // gameOptionGiven covers every option except the network ones, --database and --watch, so
    // --join admits only those.
    if (network.hostPort || options.gameOptionGiven)
      return std::string("--join takes only --code, --database, --wait, --name and --watch");
    if (!network.code)
      return std::string("--join needs --code");
    // The whole join code is checked now, so a bad code is refused before any connection is tried.
    const auto parsed = ParseJoinCode(*network.code);
    if (const auto *why = std::get_if<std::string>(&parsed))
      return "--code: " + *why;
  } else if (network.hostPort) {
    if (!remoteSeat)
      return std::string("--host needs at least one remote seat in --seats");
    if (options.load || options.save || options.games != 1 || options.log)
      return std::string("--host plays one new game: no --load, --save, --games or --log");
    // An explicit code given to a host must be the bare secret, as NormalJoinSecret judges it.
    if (network.code && !NormalJoinSecret(*network.code))
      return std::string("--code with --host is the secret alone (16 letters and digits): the "
                         "host adds its certificate's fingerprint");
  } else if (remoteSeat) {
    return std::string("--seats: remote seats need --host PORT");
  } else if (options.networkOptionGiven) {
    // --name and --watch without --join, and --turn-clock without --host, were refused above, so
    // only --code and --wait reach here.
    return std::string("--code and --wait go with --host or --join");
  }
  return std::nullopt;
}

// Reads each argument once, from left to right, and a later value overwrites an earlier one.
// Checks that span several options run only after the whole list has been read.
std::optional<std::string> ParseArguments(int argc, char **argv, SimOptions &options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // This flag is set before the option is dispatched, so any option except the network ones,
    // --database and --watch counts against --join.
    if (!IsNetworkOption(option) && option != "--database" && option != "--watch")
      options.gameOptionGiven = true;
    // This accumulates, so a single --name or --watch anywhere keeps it true.
    options.joinOptionGiven = options.joinOptionGiven || option == "--name" || option == "--watch";
    if (option == "--watch") {
      options.networkOptionGiven = true;
      options.network.watch = true;
    } else if (IsNetworkOption(option)) {
      options.networkOptionGiven = true;
      if (i + 1 == argc)
        return std::string(option) + " needs a value";
      if (auto error = ParseNetworkOption(option, argv[++i], options.network))
        return error;
    } else if (IsMatchOption(option)) {
      if (i + 1 == argc)
        return std::string(option) + " needs a value";
      if (auto error = ParseMatchOption(option, argv[++i], options.match))
        return error;
    } else if (option == "--claim") {
      options.claim = true;
    } else if (option == "--fortify") {
      options.fortify = true;
    } else if (option == "--log") {
      options.log = true;
    } else if (option == "--seed" || option == "--seats" || option == "--database" ||
               option == "--max-rounds" || option == "--games" || option == "--save" ||
               option == "--load" || option == "--expert-budget") {
      if (i + 1 == argc)
        return std::string(option) + " needs a value";
      const std::string_view value = argv[++i];
      if (option == "--seed") {
        const auto seed = ParseSeed(value);
        if (!seed)
          return "--seed needs a number from 0 to 4294967295, not '" + std::string(value) + "'";
        options.seed = seed;
      } else if (option == "--seats") {
        if (auto error = ParseSeats(value, options.seats))
          return error;
        options.seatsGiven = true;
      } else if (option == "--database") {
        options.database = std::string(value);
      } else if (option == "--max-rounds" || option == "--games") {
        const auto number = ParseWholeNumber<int>(value);
        // --games needs at least 1, while --max-rounds may be 0.
        const int least = option == "--games" ? 1 : 0;
        if (!number || *number < least) {
          return std::string(option) + " needs a whole number of at least " +
                 std::to_string(least) + ", not '" + std::string(value) + "'";
        }
        (option == "--games" ? options.games : options.maxRounds) = *number;
      } else if (option == "--expert-budget") {
        if (auto error = ReadBounded(option, value, kLeastExpertBudget, kMostExpertBudget,
                                     options.expertBudget))
          return error;
      } else if (option == "--load") {
        options.load = std::string(value);
      } else {
        options.save = std::string(value);
      }
    } else if (IsOddsOption(option)) {
      return std::string(option) + " is for the odds of one fight, without game options: " +
             "--odds ATTACKERS DEFENDERS [--attack-style S] [--defence-style S]";
    } else {
      return "unknown option '" + std::string(option) + "': try --help";
    }
  }
  // This runs after the loop, so the order of --load and --games does not matter.
  if (options.load && options.games != 1)
    return "--load plays the one game of its file: --games must be 1";
  if (auto problem = MatchProblem(options))
    return problem;
  return NetworkProblem(options);
}

// Prefers the /proc/self/exe link, which names the running program on Linux. If reading it fails,
// argv[0] is made absolute against the working directory; if that fails too, the path is empty,
// and so is its parent.
std::string ProgramDirectory(const char *argv0) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error)
    program = fs::absolute(argv0, error);
  return program.parent_path().string();
}

// fwrite writes exactly text.size() bytes, so a null byte inside the text does not cut it short.
void Print(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Silent, except that it prints every turn log when asked to.
class SimFrontEnd : public SilentFrontEnd {
public:
  explicit SimFrontEnd(bool printLogs) : printLogs_(printLogs) {}
  // Carriage returns in a log become line feeds, and one more line feed ends each log.
  void TurnLogWritten(int, const std::string &log) override {
    if (!printLogs_)
      return;
    std::string text = log;
    for (char &c : text) {
      if (c == '\r')
        c = '\n';
    }
    text += '\n';
    Print(text);
  }

private:
  bool printLogs_;
};

// Prints to standard error with the program's prefix and returns status, so main can return the
// result directly.
int Fail(const std::string &message, int status) {
  std::fprintf(stderr, "kordanth-sim: %s\n", message.c_str());
  return status;
}

// A description the window would show, on one line.
std::string OneLine(std::string text) {
  // Each break character becomes one space, so "\r\n" leaves two spaces.
  for (char &c : text) {
    if (c == '\r' || c == '\n')
      c = ' ';
  }
  return text;
}

// How a loaded game is played: on from where it was saved, or afresh from
// its board.
enum class LoadedGame { Exact, Restarted };

// The file looked up, read and checked as Load Game does, then put in place.
// A file with an exact-game block goes on exactly, generator included.
// --seats, when given, replaces its seat types, and then the game restarts
// from the board; without them a human seat cannot be played here. Returns
// why the file was refused.
std::variant<LoadedGame, std::string> LoadForPlay(Context &ctx, const SimOptions &options) {
  SavedGameReading reading = ReadChosenSave(*options.load, ctx.game);
  if (const auto *refusal = std::get_if<std::string>(&reading))
    return OneLine(*refusal);
  SavedGameContent &content = std::get<SavedGameContent>(reading);
  if (HoldsNoGame(content.game))
    return OneLine("\"" + *options.load +
                   "\" holds no game: it was saved before any game was set up");
  // Runs over every seat. With --seats, each seat's type is overwritten; without it, the first
  // human seat refuses the file.
  for (int seat = 0; seat < kSeats; ++seat) {
    PlayerType &type = content.game.Players[seat].PType;
    if (options.seatsGiven) {
      type = options.seats[static_cast<std::size_t>(seat)];
    } else if (type == PlayerType::Human) {
      return OneLine("seat " + std::to_string(seat + 1) + " of \"" + *options.load +
                     "\" is played by a human; give --seats to choose computer players");
    }
  }
  // Seat types given here must fit the board as much as the file's own.
  if (options.seatsGiven) {
    if (auto problem = ImpossibleGameProblem(content.game, content.scenarioFile))
      return OneLine("\"" + *options.load + "\" with --seats: " + *problem);
  }
  // The exact path is taken only when the file carries a generator and keeps its own seats;
  // changed seats always restart from the board.
  if (content.generator && !options.seatsGiven) {
    PutExactGame(ctx, std::move(content));
    return LoadedGame::Exact;
  }
  PutLoadedGame(ctx, std::move(content));
  return LoadedGame::Restarted;
}

// The odds of one fight instead of games.
int PrintOdds(int argc, char **argv) {
  OddsRequest request;
  if (auto error = ParseOddsArguments(argc, argv, request))
    return Fail(*error, kUsageStatus);
  Print(OddsLine(request));
  return 0;
}

} // namespace

// Modes are chosen in this order: --help or --version anywhere, then an odds option in first
// place, then parsing and the save check. After start-up comes a match, a join, a host run, or
// games played here.
int main(int argc, char **argv) {
  // Skips argv[0]. The max keeps the count from going negative if argc is 0.
  const std::span<char *> arguments(argv + 1, static_cast<std::size_t>(std::max(argc - 1, 0)));
  const auto asked = [&](std::string_view option) {
    return std::ranges::any_of(arguments, [option](const char *each) { return each == option; });
  };
  if (asked("--help")) {
    Print(SimUsage());
    return 0;
  }
  if (asked("--version")) {
    Print(SimVersion());
    return 0;
  }
  // Only the first argument selects odds mode; an odds option later in the list is refused by
  // ParseArguments.
  if (argc > 1 && IsOddsOption(argv[1]))
    return PrintOdds(argc, argv);
  SimOptions options;
  if (auto error = ParseArguments(argc, argv, options))
    return Fail(*error, kUsageStatus);
  // A save that would fail is known now, before the games are played for nothing.
  if (options.save) {
    // This is checked before any game is played, so a bad target costs no play time.
    if (auto error = CheckReplaceable(*options.save))
      return Fail(*error, kUsageStatus);
  }

  // A seed drawn from the clock is printed to standard error so the run can be repeated with
  // --seed. A joining client does not print it, since it plays the host's game.
  const std::uint32_t seed = options.seed ? *options.seed : ClockSeed();
  if (!options.seed && !options.network.join)
    std::fprintf(stderr, "kordanth-sim: seed %u\n", seed);
  const std::string database =
      options.database ? *options.database : FindMapDatabase(ProgramDirectory(argv[0]));

  Generator gen(seed);
  auto game = std::make_unique<Game>();
  SimFrontEnd ui(options.log);
  ExpertPlanner planner({.budget = options.expertBudget, .threads = EveryCore()});
  Context ctx{*game, ui, gen, &planner};
  const SimGameStart start{database, options.claim, options.fortify};
  // Start-up runs before every mode, including a join, which reads each state the host sends
  // against this game.
  if (auto error = StartUpSimulatorGame(*game, gen, start))
    return Fail(*error, kUsageStatus);
  if (options.match.games > 0)
    return PlayMatch(
        {options.match, options.seats, start, options.maxRounds, options.expertBudget, seed});
  if (options.network.join)
    return JoinNetworkGame(*game, options.network);
  if (options.network.hostPort)
    return HostNetworkGame(*game, gen, ui, options.seats, options.maxRounds, options.network);
  std::optional<LoadedGame> loaded;
  if (options.load) {
    auto loading = LoadForPlay(ctx, options);
    if (const auto *refusal = std::get_if<std::string>(&loading))
      return Fail(*refusal, kUsageStatus);
    loaded = std::get<LoadedGame>(loading);
  }

  const auto started = std::chrono::steady_clock::now();
  long long turns = 0;
  // After an exact load, neither start branch runs and the game plays on from where it was saved.
  // --load keeps --games at 1, so a loaded game is played only once.
  for (int number = 1; number <= options.games; ++number) {
    if (loaded == LoadedGame::Restarted) {
      StartGame(ctx, true);
    } else if (!loaded) {
      // Seat types are written before each new game, which StartGame then sets up from.
      for (int seat = 0; seat < kSeats; ++seat) {
        game->Players[seat].PType = options.seats[static_cast<std::size_t>(seat)];
      }
      StartGame(ctx, false);
    }
    const LoopStatus status = PlayRounds(ctx, {.maxRounds = options.maxRounds});
    // Summed as a long long over all games for the summary on standard error.
    turns += game->Loop.TurnsPlayed;
    Print(ResultLine(number, status, *game));
  }
  // Results are flushed before the summary, so standard output is complete before anything more
  // goes to standard error.
  std::fflush(stdout);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "kordanth-sim: %d games, %lld turns in %.3f s\n", options.games, turns,
               seconds);

  // Only the last game played is saved, together with the generator as play left it.
  if (options.save) {
    if (auto error = SaveGameFile(*options.save, *game, gen))
      return Fail(*error, 1);
  }
  return 0;
}
