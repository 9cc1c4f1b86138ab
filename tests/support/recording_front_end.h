// A front end for tests: it keeps every call and text in order and answers
// questions from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "model/front_end.h"

namespace kordanth::testing {

struct ShownMessage {
  std::string text;
  std::string caption;
  Buttons buttons;
  Icon icon;
};

class RecordingFrontEnd : public FrontEnd {
public:
  // Every call as one line, e.g. "UpdateCountry 12" or "SetFightResults 642 : 53".
  std::vector<std::string> calls;
  std::vector<ShownMessage> messages;
  // Answers given to Message, in order; when empty, the first button answers.
  std::deque<Answer> answers;
  // Seat types the New Game dialog returns; cancelSeats makes it cancel.
  std::optional<std::array<PlayerType, kSeats>> seatChoice;
  bool cancelSeats = false;
  // Paths the file dialogs return, in order; when empty, the dialog is cancelled.
  std::deque<std::string> openFiles;
  std::deque<std::string> saveFiles;
  std::vector<std::string> dialogTitles;
  int statisticsShown = 0;
  // Hints shown, in order; an empty one clears the last.
  std::vector<std::string> hints;
  // Turn logs handed over by computer turns, in order.
  std::vector<std::string> turnLogs;
  // The steps of turns, in order; they are not among the calls.
  std::vector<TurnStep> steps;
  // Plays the round loop's turns itself, as the window does.
  bool pacesLoop = false;

  // The last text set for each label.
  std::string allocationText, fightResults, endButton, cardsLabel, tradesLabel, stepLabel,
      fightType;

  void UpdateCountry(int country) override;
  void UpdateAllDisplay() override;
  void UpdateStats(int seat) override;
  void UpdateAllocation(int seat) override;
  void UpdateCardsLabel(int seat) override;
  void UpdateFightStyle(int seat) override;
  void SetCountryFrame(int country, bool framed) override;
  void SetAllocationText(const std::string &text) override;
  void ShowDiceThrow(const DiceThrow &dice) override;
  void SetEndButton(const std::string &text) override;
  void SetCardsLabel(const std::string &text) override;
  void SetTradesLabel(const std::string &text) override;
  void SetStepLabel(const std::string &text) override;
  void SetFightType(const std::string &text) override;
  void SyncMenus() override;
  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override;
  bool ChooseSeats(std::array<PlayerType, kSeats> &types) override;
  void ShowStatistics() override;
  bool PacesRoundLoop() const override { return pacesLoop; }
  // Not recorded: a new or loaded game shows as the calls that draw it.
  void ShowNewGame() override {}
  void GameLoaded(const std::string &) override {}
  // A box that tells is recorded and answered as a message, at once.
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override {
    TellAtOnce(text, caption, buttons, icon, then);
  }
  void TurnLogWritten(int seat, const std::string &log) override;
  void ShowHint(const std::string &text) override { hints.push_back(text); }
  void TurnStepTaken(const TurnStep &step) override { steps.push_back(step); }
  std::optional<std::string> ChooseOpenFile(const std::string &title) override;
  std::optional<std::string> ChooseSaveFile(const std::string &title) override;

  // How many recorded calls start with prefix.
  int Count(const std::string &prefix) const;
};

} // namespace kordanth::testing
