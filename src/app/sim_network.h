// kordanth-sim's network games: --host plays one game whose remote seats are
// played from other machines, --join plays the seat a host gives with a plain
// computer player. Both end by printing the result line and "state HEX", the
// same on every machine of the game.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/front_end.h"

namespace kordanth {

// The longest --wait: a day, whose milliseconds still fit a timer's int.
inline constexpr int kLongestWaitSeconds = 24 * 60 * 60;

struct NetworkOptions {
  std::optional<int> hostPort;
  std::optional<std::string> join; // HOST:PORT
  // Written form: --host's secret, or the whole code --join pins the host with.
  std::optional<std::string> code;
  int waitSeconds = 60;                // for players to join or come back, and for the host
  std::string name = "Player";         // the joining player's or watcher's
  bool watch = false;                  // join as a watcher
  std::optional<int> turnClockSeconds; // the host's limit on each remote turn; none: no clock
};

// Reads the value of one network option (--host, --join, --code, --wait,
// --turn-clock, --name) into options; returns why it is refused.
std::optional<std::string> ParseNetworkOption(std::string_view option, std::string_view value,
                                              NetworkOptions &options);

// One game hosted on port: seats of type Human are the remote ones. The
// host's key and certificate are kept in the data folder of kordanth-sim
// (under $XDG_DATA_HOME); the whole join code goes to standard error. Returns the exit status.
int HostNetworkGame(Game &game, Generator &gen, FrontEnd &local,
                    const std::array<PlayerType, kSeats> &seats, int maxRounds,
                    const NetworkOptions &options);

// Joins the host over TLS, once it showed the certificate the code pins,
// and plays the seat it gives. base is the game after the
// start-up, with the map the host's game is read over.
int JoinNetworkGame(const Game &base, const NetworkOptions &options);

} // namespace kordanth
