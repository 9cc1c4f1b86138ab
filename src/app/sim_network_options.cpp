/*
 * Reads one network option's value into NetworkOptions, checking its range or form and returning
 * the refusal text, or nothing once the value is taken. Each call sets only the field of the
 * option it is given. The options are told apart by comparing names in a chain of tests, and any
 * name not matched in that chain is read as --wait. A refusal leaves options as it was, except
 * that a refused --code has already cleared the code.
 */
#include "app/sim_network.h"

#include "model/whole_number.h"
#include "net/join_code.h"
#include "net/net_message.h"
#include "net/plain_text.h"

namespace kordanth {

std::optional<std::string> ParseNetworkOption(std::string_view option, std::string_view value,
                                              NetworkOptions &options) {
  // The value in quotes, which ends every refusal text.
  const std::string shown = "'" + std::string(value) + "'";
  if (option == "--host") {
    const auto port = ParseWholeNumber<int>(value);
    if (!port || *port < 0 || *port > 65535)
      return "--host needs a port from 0 to 65535, not " + shown;
    options.hostPort = *port;
  } else if (option == "--join") {
    // rfind takes the last colon, so a host part that has colons of its own keeps them and only
    // the text after the last colon is read as the port.
    const std::size_t colon = value.rfind(':');
    const auto port = colon == std::string_view::npos
                          ? std::nullopt
                          : ParseWholeNumber<int>(value.substr(colon + 1));
    // An empty host (the colon first) or a port outside 1..65535 is refused; port 0, any free
    // port, is only for --host.
    if (colon == 0 || !port || *port < 1 || *port > 65535)
      return "--join needs HOST:PORT with a port from 1 to 65535, not " + shown;
    options.join = std::string(value);
  } else if (option == "--code") {
    // The host's secret alone, or a player's whole code: which one the
    // other options say, once they are all read.
    options.code = NormalJoinSecret(value);
    const auto parsed = ParseJoinCode(value);
    // A whole code overwrites the secret-only reading with its secret, a dash and its fingerprint.
    if (const auto *whole = std::get_if<JoinCode>(&parsed))
      options.code = whole->secret + "-" + whole->fingerprint;
    if (!options.code)
      return "--code needs 16 letters and digits in groups of four like 7KQ2-MX4D-0PRT-V9HC "
             "(--host), or the 32 of a whole code (--join), not " +
             shown;
  } else if (option == "--name") {
    const auto name = NormalPlayerName(value);
    if (!name)
      return "--name needs 1 to 24 printable characters, not " + shown;
    options.name = *name;
  } else if (option == "--turn-clock") {
    const auto seconds = ParseWholeNumber<int>(value);
    if (!seconds || *seconds < 1 || *seconds > kLongestTurnClockSeconds)
      return "--turn-clock needs a whole number of seconds from 1 to " +
             std::to_string(kLongestTurnClockSeconds) + ", not " + shown;
    options.turnClockSeconds = *seconds;
  } else {
    // Reached by every option name not matched above, which is handled as --wait.
    const auto seconds = ParseWholeNumber<int>(value);
    if (!seconds || *seconds < 1 || *seconds > kLongestWaitSeconds)
      return "--wait needs a whole number of seconds from 1 to " +
             std::to_string(kLongestWaitSeconds) + ", not " + shown;
    options.waitSeconds = *seconds;
  }
  return std::nullopt;
}

} // namespace kordanth
