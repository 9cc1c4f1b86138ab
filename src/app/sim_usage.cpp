/*
 * Holds the fixed text that --help prints and builds the --version line. The summary is one
 * literal string; the version line is made from the three KORDANTH_VERSION_ numbers. Neither
 * function reads any state, so each call returns the same text.
 */
#include "app/sim_usage.h"

namespace kordanth {

std::string SimUsage() {
  // Returned exactly as written, with line feeds. The limits and defaults in brackets are kept by
  // hand in step with the parsers. For example, --wait's 1..86400 is kLongestWaitSeconds, 24 * 60
  // * 60, and [60] and [Player] are NetworkOptions' defaults for waitSeconds and name.
  return R"(Usage: kordanth-sim [OPTION]...
Plays games of Kordanth between computer players without a window, hosts or
joins a network game, or prints the odds of one fight.

Games:
  --seed N             seed of the random generator (0..4294967295); from the
                       clock, printed on standard error, when not given
  --seats LIST         seven seat types, seat 1 first: none, hard, medium,
                       dummy, expert (and remote with --host)
                       [hard,hard,medium,dummy,none,none,none]
  --database PATH      the map database [the one installed with the program]
  --claim              start with the claim phase instead of a random deal
  --fortify            place start armies one per turn first
  --max-rounds R       stop a game once R rounds have been played [1000]
  --games G            play G games one after the other [1]
  --log                print every computer turn's log
  --save FILE          write the final state as a saved game
  --load FILE          play on the one game of a saved game file
  --expert-budget N    the imagined games of each Expert decision (1..100000)

Matches:
  --match GAMES        play a match of GAMES games (1..1000000), seats rotated
  --jobs N             with --match: N games at a time, on N threads (1..256)
  --shard I/K          with --match: only the games k with k mod K = I

Network games (over TLS, the host pinned by the join code):
  --host PORT          host a game on PORT (0: any free one); remote seats in
                       --seats are played from other machines
  --code CODE          with --host: the code's secret (made when not given);
                       with --join: the whole code the host printed
  --join HOST:PORT     join the game hosted there and play its seat
  --name NAME          with --join: the name to play or watch under [Player]
  --watch              with --join: watch the game instead of playing
  --wait S             give up after S seconds of waiting (1..86400) [60]
  --turn-clock S       with --host: each remote turn may take S seconds
                       (1..3600); three turns run out in a row give the seat
                       to the computer

The odds of one fight, instead of games:
  --odds ATTACKERS DEFENDERS
                       print the exact odds of a fight till death (1..9999
                       armies each)
  --attack-style S     with --odds: safe, medium or aggressive [aggressive]
  --defence-style S    with --odds: safe or risky [risky]

  --help               print this summary and exit
  --version            print the version and exit

The same arguments always give the same standard output and saved file.

Exit status:
  0  the games were played (or the odds printed)
  1  a network game could not be played to its end
  2  bad arguments, an unusable map database or a refused saved game
)";
}

// Joins the three numbers with dots after the program name and adds a line feed; major 1, minor 2
// and patch 3 give "kordanth-sim 1.2.3\n".
std::string SimVersion() {
  return "kordanth-sim " + std::to_string(KORDANTH_VERSION_MAJOR) + "." +
         std::to_string(KORDANTH_VERSION_MINOR) + "." + std::to_string(KORDANTH_VERSION_PATCH) +
         "\n";
}

} // namespace kordanth
