// The questions one click of a remote player puts: the answers the player
// gave, in order, and the click tried on a copy of the game to find the
// first question still without one. The host applies a remote click only
// once every question it puts has its answer, so the game never waits inside
// a click for a player on another machine; the joined window plays the
// player's own click again with the same answers.
#pragma once

#include <deque>
#include <optional>

#include "model/front_end.h"
#include "net/net_message.h"

namespace kordanth {

class GivenAnswers {
public:
  void Add(Answer answer) { answers_.push_back(answer); }
  void Clear() { answers_.clear(); }
  // The next answer in order; nothing once every answer given has been used.
  std::optional<Answer> Take();
  // The next answer, or the question's first button once none is left.
  Answer Next(Buttons buttons) { return Take().value_or(FirstButton(buttons)); }

private:
  std::deque<Answer> answers_;
};

// Plays without showing anything: the questions get the answers given, then
// their first buttons, and the first question beyond the answers is kept.
class QuietFrontEnd : public SilentFrontEnd {
public:
  explicit QuietFrontEnd(GivenAnswers answers) : answers_(std::move(answers)) {}
  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override;
  const std::optional<QuestionAsked> &unanswered() const { return unanswered_; }

private:
  GivenAnswers answers_;
  std::optional<QuestionAsked> unanswered_;
};

// The first question seat's action would put beyond the answers given, tried
// on a copy of the game and generator; nothing when it asks no more (or is
// refused). The game itself is untouched.
std::optional<QuestionAsked> UnansweredQuestion(const Game &game, const Generator &gen, int seat,
                                                const PlayerAction &action,
                                                const GivenAnswers &answers);

} // namespace kordanth
