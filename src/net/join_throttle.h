// Failed joins slowed down per address: after a failed try, the next try from
// the same address within the pause is refused without looking at its code.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace kordanth {

class JoinThrottle {
public:
  using Clock = std::chrono::steady_clock;
  explicit JoinThrottle(Clock::duration pause = std::chrono::seconds(1)) : pause_(pause) {}

  // Whether address may try now.
  bool MayTry(const std::string &address, Clock::time_point now) const;
  void Failed(const std::string &address, Clock::time_point now);

private:
  Clock::duration pause_;
  std::map<std::string, Clock::time_point> lastFailure_;
};

} // namespace kordanth
