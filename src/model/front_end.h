// The engine's only way to the screen. The main window implements it, the
// simulator uses a silent one and the tests a recording one. Every text passed
// here is final: line breaks inside it are lone carriage returns.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/dice_throw.h"
#include "model/game_state.h"
#include "model/random.h"
#include "model/turn_planner.h"
#include "model/turn_step.h"

namespace kordanth {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// The first button a question offers: how a front end with nobody to ask
// answers it.
inline Answer FirstButton(Buttons buttons) {
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

inline constexpr const char *kAppTitle = "Kordanth";

// Every call is pure, so that each front end, and the forwarding base
// (model/forwarding_front_end.h), must say what it does with a new one.
class FrontEnd {
public:
  virtual ~FrontEnd() = default;

  // Display operations; each repaints what it changed at once.
  virtual void UpdateCountry(int country) = 0;
  virtual void UpdateAllDisplay() = 0;
  virtual void UpdateStats(int seat) = 0;
  virtual void UpdateAllocation(int seat) = 0;
  virtual void UpdateCardsLabel(int seat) = 0;
  virtual void UpdateFightStyle(int seat) = 0;
  virtual void SetCountryFrame(int country, bool framed) = 0;
  virtual void SetAllocationText(const std::string &text) = 0;
  // The last exchange of dice; an empty throw clears the fight results.
  virtual void ShowDiceThrow(const DiceThrow &dice) = 0;
  virtual void SetEndButton(const std::string &text) = 0;
  virtual void SetCardsLabel(const std::string &text) = 0;
  virtual void SetTradesLabel(const std::string &text) = 0;
  virtual void SetStepLabel(const std::string &text) = 0;
  virtual void SetFightType(const std::string &text) = 0;
  // The menu check marks follow the game's preferences, TransportStep and ScenarioMode.
  virtual void SyncMenus() = 0;
  // True for a front end that plays the round loop's turns itself, one at a
  // time from its own event loop; the commands that start a game then only
  // set it up. Otherwise they play it until a human must act or it ends.
  virtual bool PacesRoundLoop() const = 0;
  // A game has just been set up or loaded, before its first turn: whatever the
  // game before left on screen (dice, statistics, cards) gives way to this one.
  virtual void ShowNewGame() = 0;
  // The exact game of the file at path has just been put in place, to go on
  // where it stood; nothing of the game before is to be wiped for it.
  virtual void GameLoaded(const std::string &path) = 0;
  // One line telling the player what to do instead, when the rules refuse a
  // click or key of a human turn, or what a click did and what the next one
  // does; an empty text clears it. It only shows: no box, no question, no
  // change to the game.
  virtual void ShowHint(const std::string &text) = 0;

  // A modal message box; caption is the whole title bar text.
  virtual Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                         Icon icon) = 0;
  // A box that tells what a turn did (a trade, a turn log, a reshuffle, the
  // end of the game) and asks nothing the turn waits for. A front end that
  // shows the turn again step by step may open it later, once the steps
  // before it have been shown; then receives the answer whenever it is
  // given, and not at all when the box is left out.
  virtual void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
                    const std::function<void(Answer)> &then) = 0;
  // The New Game dialog: false when cancelled (Escape), otherwise the chosen
  // types are written into types (left unchanged when the dialog was simply closed).
  virtual bool ChooseSeats(std::array<PlayerType, kSeats> &types) = 0;
  virtual void ShowStatistics() = 0;
  // A computer turn has written its whole turn log (called whether or not the
  // log box is then shown).
  virtual void TurnLogWritten(int seat, const std::string &log) = 0;
  // One step of a turn has just been played: a computer turn's placements,
  // exchanges, conquests and free move, and a human's placements, moves,
  // exchanges and trades. The step is built on the stack.
  virtual void TurnStepTaken(const TurnStep &step) = 0;
  // File dialogs: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string &title) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const std::string &title) = 0;

protected:
  // Tell as a front end that shows every box when it comes: Message, then
  // the answer to then.
  void TellAtOnce(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
                  const std::function<void(Answer)> &then) {
    const Answer answer = Message(text, caption, buttons, icon);
    if (then)
      then(answer);
  }
};

// Shows nothing and answers every question with its first button.
class SilentFrontEnd : public FrontEnd {
public:
  void UpdateCountry(int) override {}
  void UpdateAllDisplay() override {}
  void UpdateStats(int) override {}
  void UpdateAllocation(int) override {}
  void UpdateCardsLabel(int) override {}
  void UpdateFightStyle(int) override {}
  void SetCountryFrame(int, bool) override {}
  void SetAllocationText(const std::string &) override {}
  void ShowDiceThrow(const DiceThrow &) override {}
  void SetEndButton(const std::string &) override {}
  void SetCardsLabel(const std::string &) override {}
  void SetTradesLabel(const std::string &) override {}
  void SetStepLabel(const std::string &) override {}
  void SetFightType(const std::string &) override {}
  void SyncMenus() override {}
  bool PacesRoundLoop() const override { return false; }
  void ShowNewGame() override {}
  void GameLoaded(const std::string &) override {}
  void ShowHint(const std::string &) override {}
  Answer Message(const std::string &, const std::string &, Buttons buttons, Icon) override {
    return FirstButton(buttons);
  }
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override {
    TellAtOnce(text, caption, buttons, icon, then);
  }
  bool ChooseSeats(std::array<PlayerType, kSeats> &) override { return true; }
  void ShowStatistics() override {}
  void TurnLogWritten(int, const std::string &) override {}
  void TurnStepTaken(const TurnStep &) override {}
  std::optional<std::string> ChooseOpenFile(const std::string &) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const std::string &) override { return std::nullopt; }
};

// What every engine operation that may draw, show or ask needs.
struct Context {
  Game &game;
  FrontEnd &ui;
  Generator &gen;
  // Plays the Expert seats; without one they play as Hard seats do, which is
  // how the planner's own imagined games play them.
  TurnPlanner *planner = nullptr;
};

} // namespace kordanth
