// Thinks about the round loop's next turn on a worker thread, so that the
// window answers while an Expert seat plans: the planner plays the turn ahead
// on copies and keeps its decisions, and the real turn, played afterwards from
// the event loop, finds them made. The worker gets its own copies of the game
// and generator, so nothing the event loop does races with it; the planner is
// used by nothing else while the worker runs, except to stop it. A thought
// that lasts longer than a glance is shown by a mark on the status line.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "model/front_end.h"

namespace kordanth {

class ExpertPlanner;

// The two steps of thinking ahead. The window's are the planner's; a test
// gives its own, to hold the thought as long as it likes.
struct AheadThinker {
  // Blocking: runs on the worker thread.
  std::function<void(const Game &game, const Generator &gen)> thinkAhead;
  // Makes the running thinkAhead, or the one about to begin, return soon;
  // called from the event loop.
  std::function<void()> stopThinking;
  // Once the worker has been joined: forgets a stop that came after its
  // thinkAhead had returned, which would cut the next thought short.
  // Optional.
  std::function<void()> forgetStop = nullptr;
};

AheadThinker PlannerThinker(ExpertPlanner &planner);

// How long a thought may take before the mark shows: a decision that comes
// within a glance needs none, and the mark would only flicker.
inline constexpr int kGlanceMilliseconds = 150;

class ExpertThinking : public QObject {
  Q_OBJECT
public:
  explicit ExpertThinking(AheadThinker thinker);
  ~ExpertThinking() override;
  ExpertThinking(const ExpertThinking &) = delete;
  ExpertThinking &operator=(const ExpertThinking &) = delete;

  // Thinks ahead from copies of game and gen on a worker thread; thought()
  // follows on this object's thread once it is done. Not while Running().
  void Start(const Game &game, const Generator &gen);
  // From Start until thought() or Abandon().
  bool Running() const { return worker_.joinable(); }
  // Stops the thought and waits for the worker, which ends soon; no
  // thought() follows. Does nothing when none runs.
  void Abandon();
  // Thinks with these steps from now on; a running thought is abandoned.
  void ThinkWith(AheadThinker thinker);

signals:
  // The turn thought about may be played now.
  void thought();
  // Whether the thinking mark should show.
  void markShown(bool shown);

private:
  void WorkerDone(int run);
  void Ended();

  AheadThinker thinker_;
  std::unique_ptr<Game> game_;
  Generator gen_;
  std::thread worker_;
  // The worker's thinkAhead has returned; its report may still be queued.
  std::atomic<bool> thoughtReturned_{false};
  // Counts the thoughts started and abandoned, so that the report of an
  // abandoned worker, still queued, is known for stale.
  int run_ = 0;
  QTimer glance_;
  bool markShown_ = false;
};

} // namespace kordanth
