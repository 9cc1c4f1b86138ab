#include "net/join_throttle.h"

namespace kordanth {

bool JoinThrottle::MayTry(const std::string &address, Clock::time_point now) const {
  const auto found = lastFailure_.find(address);
  return found == lastFailure_.end() || now - found->second >= pause_;
}

void JoinThrottle::Failed(const std::string &address, Clock::time_point now) {
  // Addresses whose pause is over are forgotten, so the table stays small.
  std::erase_if(lastFailure_, [&](const auto &entry) { return now - entry.second >= pause_; });
  lastFailure_[address] = now;
}

} // namespace kordanth
