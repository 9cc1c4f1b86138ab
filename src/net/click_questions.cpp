/*
 * Answers questions from a queue of given answers, then falls back to each question's first
 * button, and plays a remote action on copies of the game and generator to find the first question
 * the queue does not answer.
 */
#include "net/click_questions.h"

#include "net/remote_action.h"

namespace kordanth {

std::optional<Answer> GivenAnswers::Take() {
  if (answers_.empty())
    return std::nullopt;
  const Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

Answer QuietFrontEnd::Message(const std::string &text, const std::string &caption, Buttons buttons,
                              Icon icon) {
  if (const auto answer = answers_.Take())
    return *answer;
  // Only the first question past the answers is kept; any later one also gets its first button.
  if (!unanswered_)
    unanswered_ = QuestionAsked{buttons, icon, caption, text};
  return FirstButton(buttons);
}

std::optional<QuestionAsked> UnansweredQuestion(const Game &game, const Generator &gen, int seat,
                                                const PlayerAction &action,
                                                const GivenAnswers &answers) {
  Game tried = game;
  Generator triedGen = gen;
  QuietFrontEnd quiet(answers);
  Context trying{tried, quiet, triedGen};
  ApplyRemoteAction(trying, seat, action);
  return quiet.unanswered();
}

} // namespace kordanth
