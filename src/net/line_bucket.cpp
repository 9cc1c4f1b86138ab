#include "net/line_bucket.h"

#include <algorithm>

namespace kordanth {

LineBucket::LineBucket(int burst, Clock::duration interval) : burst_(burst), interval_(interval) {}

bool LineBucket::Take(Clock::time_point now) {
  const Clock::time_point full = std::max(full_, now);
  // Tokens missing now: (full - now) / interval, rounded up.
  if (full - now > interval_ * (burst_ - 1))
    return false;
  full_ = full + interval_;
  return true;
}

} // namespace kordanth
