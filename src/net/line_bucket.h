// How fast one connection may send chat lines: a few at once, then one
// each interval, as a bucket of tokens that fills at that pace.
#pragma once

#include <chrono>

namespace kordanth {

class LineBucket {
public:
  using Clock = std::chrono::steady_clock;

  LineBucket(int burst, Clock::duration interval);

  // Whether a line may go at now; it takes a token if so.
  bool Take(Clock::time_point now);

private:
  int burst_;
  Clock::duration interval_;
  // When the bucket is (or was) full again: every token taken moves it on
  // by one interval, and it never lies further back than now.
  Clock::time_point full_{};
};

} // namespace kordanth
