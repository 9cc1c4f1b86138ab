#include "net/join_throttle.h"

#include <algorithm>

namespace kordanth {

JoinThrottle::Clock::time_point JoinThrottle::CheckTime(const std::string &address,
                                                        Clock::time_point now) {
  // Addresses whose pause is over are forgotten, so the table stays small.
  std::erase_if(nextCheck_, [&](const auto &entry) { return entry.second <= now; });
  const auto found = nextCheck_.find(address);
  if (found == nextCheck_.end())
    return now;
  // The held join may fail too: the one after it waits a pause more.
  const Clock::time_point at = found->second;
  found->second = at + pause_;
  return at;
}

void JoinThrottle::Failed(const std::string &address, Clock::time_point when) {
  Clock::time_point &next = nextCheck_[address];
  next = std::max(next, when + pause_);
}

} // namespace kordanth
