// Failed joins slowed down per address: after a failed try, the code of the
// next join from the same address is looked at only once the pause is over,
// and every join held back that way takes a pause of its own, so an address
// gets at most one look at a code per pause while its tries fail. A join is
// only ever delayed, never refused for its timing.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace kordanth {

class JoinThrottle {
public:
  using Clock = std::chrono::steady_clock;
  explicit JoinThrottle(Clock::duration pause = std::chrono::seconds(1)) : pause_(pause) {}

  // When the code of a join from address that came at now may be looked at;
  // the time is the held join's own, and later ones come after it.
  Clock::time_point CheckTime(const std::string &address, Clock::time_point now);
  // The code looked at when it was from address was wrong.
  void Failed(const std::string &address, Clock::time_point when);

private:
  Clock::duration pause_;
  // The first moment a code from the address may be looked at again.
  std::map<std::string, Clock::time_point> nextCheck_;
};

} // namespace kordanth
