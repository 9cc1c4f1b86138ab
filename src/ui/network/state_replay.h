// How a joined window goes from one state of the host's game to the next by
// playing it itself: every state is the exact saved game, random generator
// included, so the player's own click, the End Turn of the seat that was
// waiting and the computer turns after it give the host's next state again,
// step by step, for the window to show at its own pace. Whatever does not
// lead exactly to the next state is not shown: the window takes the state as
// it came instead.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "model/front_end.h"
#include "net/click_questions.h"
#include "net/net_message.h"
#include "ui/replay/paced_front_end.h"

namespace kordanth {

// Plays the game in ctx towards target, the next state's exact saved-game
// text: seat's own click when there is one, else the End Turn of a human
// seat whose turn waits, then turn after turn while no human turn waits.
// True when the game in ctx is then exactly target.
bool PlayTowards(Context &ctx, int seat, const std::optional<PlayerAction> &own,
                 const std::string &target);

// Showing the way to the next state: as a game played in this window is
// shown, except that the questions, already answered on the host, are not
// put again, and no statistics window opens at the end.
class ReplayFrontEnd : public PacedFrontEnd {
public:
  using PacedFrontEnd::PacedFrontEnd;
  void SetAnswers(GivenAnswers answers) { answers_ = std::move(answers); }
  Answer Message(const std::string &, const std::string &, Buttons buttons, Icon) override {
    return answers_.Next(buttons);
  }
  // Answered at once, in the order the host's were.
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override {
    TellAtOnce(text, caption, buttons, icon, then);
  }
  // The end of the game is told by the host's own message; Stats stays in
  // the menu.
  void ShowStatistics() override {}
  void ShowHint(const std::string &text) override {
    hint_ = text;
    PacedFrontEnd::ShowHint(text);
  }
  // The last hint the rules gave since the last call.
  std::string TakeHint() { return std::exchange(hint_, std::string()); }

private:
  GivenAnswers answers_;
  std::string hint_;
};

} // namespace kordanth
