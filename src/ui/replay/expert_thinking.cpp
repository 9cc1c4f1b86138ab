#include "ui/replay/expert_thinking.h"

#include "expert/expert_planner.h"

namespace kordanth {

AheadThinker PlannerThinker(ExpertPlanner &planner) {
  return {[&planner](const Game &game, const Generator &gen) { planner.ThinkAhead(game, gen); },
          [&planner] { planner.StopThinking(); }, [&planner] { planner.ForgetStop(); }};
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
  thoughtReturned_ = false;
  worker_ = std::thread([this, run] {
    thinker_.thinkAhead(*game_, gen_);
    thoughtReturned_ = true;
    // Back on the event loop; dropped if this object has gone meanwhile.
    QMetaObject::invokeMethod(
        this, [this, run] { WorkerDone(run); }, Qt::QueuedConnection);
  });
}

void ExpertThinking::Abandon() {
  if (!Running())
    return;
  ++run_;
  // Also a thought the worker has not begun yet: the planner keeps the stop
  // for it. A thought that has returned is not stopped, and a stop that came
  // just as it returned is forgotten, or it would cut the next one short.
  if (!thoughtReturned_)
    thinker_.stopThinking();
  worker_.join();
  if (thinker_.forgetStop)
    thinker_.forgetStop();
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
