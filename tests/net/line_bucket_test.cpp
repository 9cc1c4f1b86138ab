// The pace of chat lines, on a clock the test sets: a burst at once, then
// one line each interval, and refusals that cost nothing.
#include <gtest/gtest.h>

#include "net/line_bucket.h"

namespace {

using namespace kordanth;
using namespace std::chrono_literals;

TEST(LineBucket, ABurstAtOnceThenOneLineEachInterval) {
  LineBucket bucket(3, 500ms);
  const LineBucket::Clock::time_point start{1h};
  struct Step {
    std::chrono::milliseconds at;
    bool taken;
  };
  const Step steps[] = {
      {0ms, true},
      {0ms, true},
      {0ms, true},
      {0ms, false},
      {499ms, false},
      {500ms, true},
      {500ms, false},
      {999ms, false},
      {1000ms, true},
      {1000ms, false},
      // Idle long enough to fill the bucket, and no fuller than the burst.
      {9000ms, true},
      {9000ms, true},
      {9000ms, true},
      {9000ms, false},
  };
  for (const Step &step : steps)
    EXPECT_EQ(bucket.Take(start + step.at), step.taken) << step.at.count() << " ms";
}

} // namespace
