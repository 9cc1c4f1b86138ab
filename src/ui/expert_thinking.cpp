#include "ui/expert_thinking.h"

#include <chrono>

#include "expert/expert_planner.h"

namespace kordanth {

namespace {

// A stop said before the thought has begun is forgotten when it begins, so it
// is said again at this pace until the worker is done.
constexpr std::chrono::milliseconds kStopAgain{1};

} // namespace

AheadThinker PlannerThinker(ExpertPlanner &planner) {
  return {[&planner](const Game &game, const Generator &gen) { planner.ThinkAhead(game, gen); },
          [&planner] { planner.StopThinking(); }};
}

ExpertThinking::ExpertThinking(AheadThinker thinker)
    : thinker_(std::move(thinker)), game_(std::make_unique<Game>()) {
  glance_.setSingleShot(true);
  glance_.setInterval(kGlanceMilliseconds);
  connect(&glance_, &QTimer::timeout, this, [this] {
    markShown_ = true;
    emit markShown(true);
  });
}

ExpertThinking::~ExpertThinking() { Abandon(); }

void ExpertThinking::Start(const Game &game, const Generator &gen) {
  *game_ = game;
  gen_ = gen;
  const int run = ++run_;
  glance_.start();
  std::promise<void> returned;
  thoughtReturned_ = returned.get_future();
  worker_ = std::thread([this, run, returned = std::move(returned)]() mutable {
    thinker_.thinkAhead(*game_, gen_);
    returned.set_value();
    // Back on the event loop; dropped if this object has gone meanwhile.
    QMetaObject::invokeMethod(
        this, [this, run] { WorkerDone(run); }, Qt::QueuedConnection);
  });
}

void ExpertThinking::Abandon() {
  if (!Running())
    return;
  ++run_;
  do {
    thinker_.stopThinking();
  } while (thoughtReturned_.wait_for(kStopAgain) != std::future_status::ready);
  worker_.join();
  Ended();
}

void ExpertThinking::ThinkWith(AheadThinker thinker) {
  Abandon();
  thinker_ = std::move(thinker);
}

void ExpertThinking::WorkerDone(int run) {
  if (run != run_ || !Running())
    return;
  worker_.join();
  Ended();
  emit thought();
}

void ExpertThinking::Ended() {
  glance_.stop();
  if (markShown_) {
    markShown_ = false;
    emit markShown(false);
  }
}

} // namespace kordanth
