/*
 * Checks that ForwardingFrontEnd passes each FrontEnd call, with its arguments, to the front end
 * it wraps, and hands the answer back. ProbeFrontEnd records each call as one text line and gives
 * answers no default would. LeavesOutCountries is a wrapper that overrides only UpdateCountry.
 * EveryCall pairs each call with the line the probe should record and the answer the caller should
 * see. Each row gets a new probe and wrapper, so records never carry over from one row to the
 * next.
 */
#include "model/forwarding_front_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kordanth {
namespace {

std::string Number(int value) { return std::to_string(value); }
// Answers are compared as their underlying integers, so the probe and the rows write them the same
// way.
std::string Number(Answer answer) { return Number(static_cast<int>(answer)); }

// Writes down every call with its arguments, and answers each question with
// something no front end would answer by default, so that an answer made up
// on the way shows.
class ProbeFrontEnd : public FrontEnd {
public:
  // Written by the const call too.
  mutable std::vector<std::string> calls;

  void UpdateCountry(int country) override { Note("UpdateCountry " + Number(country)); }
  void UpdateAllDisplay() override { Note("UpdateAllDisplay"); }
  void UpdateStats(int seat) override { Note("UpdateStats " + Number(seat)); }
  void UpdateAllocation(int seat) override { Note("UpdateAllocation " + Number(seat)); }
  void UpdateCardsLabel(int seat) override { Note("UpdateCardsLabel " + Number(seat)); }
  void UpdateFightStyle(int seat) override { Note("UpdateFightStyle " + Number(seat)); }
  void SetCountryFrame(int country, bool framed) override {
    Note("SetCountryFrame " + Number(country) + (framed ? " on" : " off"));
  }
  void SetAllocationText(const std::string &text) override { Note("SetAllocationText " + text); }
  void ShowDiceThrow(const DiceThrow &dice) override {
    // The dice are recorded through FightResultsText, so the ShowDiceThrow row builds its expected
    // line the same way.
    Note("ShowDiceThrow " + FightResultsText(dice));
  }
  void SetEndButton(const std::string &text) override { Note("SetEndButton " + text); }
  void SetCardsLabel(const std::string &text) override { Note("SetCardsLabel " + text); }
  void SetTradesLabel(const std::string &text) override { Note("SetTradesLabel " + text); }
  void SetStepLabel(const std::string &text) override { Note("SetStepLabel " + text); }
  void SetFightType(const std::string &text) override { Note("SetFightType " + text); }
  void SyncMenus() override { Note("SyncMenus"); }
  // Returns true so the row can see the wrapper pass this answer back rather than supply its own.
  bool PacesRoundLoop() const override {
    Note("PacesRoundLoop");
    return true;
  }
  void ShowNewGame() override { Note("ShowNewGame"); }
  void GameLoaded(const std::string &path) override { Note("GameLoaded " + path); }
  void ShowHint(const std::string &text) override { Note("ShowHint " + text); }
  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override {
    Note("Message " + Box(text, caption, buttons, icon));
    return Answer::No;
  }
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override {
    Note("Tell " + Box(text, caption, buttons, icon));
    // The callback gets Cancel at once, inside Tell, so the row can read what was given as soon as
    // the call returns; with no callback nothing is invoked.
    if (then)
      then(Answer::Cancel);
  }
  bool ChooseSeats(std::array<PlayerType, kSeats> &types) override {
    // Records the type the caller put in seat 3 (index 2), then overwrites it and refuses. The row
    // can then check that both the change to the array and the false result reach the caller.
    Note("ChooseSeats " + Number(static_cast<int>(types[2])));
    types[2] = PlayerType::Human;
    return false;
  }
  void ShowStatistics() override { Note("ShowStatistics"); }
  void TurnLogWritten(int seat, const std::string &log) override {
    Note("TurnLogWritten " + Number(seat) + " " + log);
  }
  void TurnStepTaken(const TurnStep &step) override {
    Note("TurnStepTaken " + Number(step.Seat) + " " + Number(step.From) + ">" + Number(step.To) +
         " " + Number(step.Armies));
  }
  std::optional<std::string> ChooseOpenFile(const std::string &title) override {
    Note("ChooseOpenFile " + title);
    // The returned path contains the title, so one row shows the title going in and the probe's
    // value coming out.
    return "opened " + title;
  }
  std::optional<std::string> ChooseSaveFile(const std::string &title) override {
    Note("ChooseSaveFile " + title);
    return "saved " + title;
  }

private:
  static std::string Box(const std::string &text, const std::string &caption, Buttons buttons,
                         Icon icon) {
    // Formats the message arguments as text|caption|buttons|icon with the enums as integers, as in
    // "q|t|3|3" for the YesNoCancel Question row.
    return text + "|" + caption + "|" + Number(static_cast<int>(buttons)) + "|" +
           Number(static_cast<int>(icon));
  }
  void Note(const std::string &call) const { calls.push_back(call); }
};

// A wrapper that changes one call, as the real ones do: the country labels
// are left out.
class LeavesOutCountries : public ForwardingFrontEnd {
public:
  using ForwardingFrontEnd::ForwardingFrontEnd;
  // Drops the call entirely, so the probe records nothing for it.
  void UpdateCountry(int) override {}
};

struct Forwarded {
  // What the inner front end is to receive.
  std::string call;
  // What the caller is to get back, as the row writes it.
  std::string answer;
  // Makes the call on the given front end and returns its result as text, or an empty string for
  // calls that return nothing.
  std::function<std::string(FrontEnd &)> make;
};

DiceThrow SomeDice() {
  DiceThrow dice;
  dice.Attack = {6, 4, 2};
  dice.Defence = {5, 3, 0};
  dice.AttackDice = 3;
  dice.DefenceDice = 2;
  dice.Thrown = true;
  return dice;
}

TurnStep SomeStep() {
  TurnStep step;
  step.Kind = StepKind::Move;
  step.Seat = 3;
  step.From = 11;
  step.To = 12;
  step.Armies = 8;
  return step;
}

std::vector<Forwarded> EveryCall() {
  // Turns a call that returns nothing into one that returns an empty string, to match the rows
  // whose answer is "".
  const auto none = [](auto call) {
    return [call](FrontEnd &ui) {
      call(ui);
      return std::string();
    };
  };
  return {
      {"UpdateCountry 7", "", none([](FrontEnd &ui) { ui.UpdateCountry(7); })},
      {"UpdateAllDisplay", "", none([](FrontEnd &ui) { ui.UpdateAllDisplay(); })},
      {"UpdateStats 1", "", none([](FrontEnd &ui) { ui.UpdateStats(1); })},
      {"UpdateAllocation 2", "", none([](FrontEnd &ui) { ui.UpdateAllocation(2); })},
      {"UpdateCardsLabel 3", "", none([](FrontEnd &ui) { ui.UpdateCardsLabel(3); })},
      {"UpdateFightStyle 4", "", none([](FrontEnd &ui) { ui.UpdateFightStyle(4); })},
      {"SetCountryFrame 9 on", "", none([](FrontEnd &ui) { ui.SetCountryFrame(9, true); })},
      {"SetCountryFrame 9 off", "", none([](FrontEnd &ui) { ui.SetCountryFrame(9, false); })},
      {"SetAllocationText 5 left", "", none([](FrontEnd &ui) { ui.SetAllocationText("5 left"); })},
      {"ShowDiceThrow " + FightResultsText(SomeDice()), "",
       none([](FrontEnd &ui) { ui.ShowDiceThrow(SomeDice()); })},
      {"SetEndButton End Turn", "", none([](FrontEnd &ui) { ui.SetEndButton("End Turn"); })},
      {"SetCardsLabel ab", "", none([](FrontEnd &ui) { ui.SetCardsLabel("ab"); })},
      {"SetTradesLabel 6", "", none([](FrontEnd &ui) { ui.SetTradesLabel("6"); })},
      {"SetStepLabel Move", "", none([](FrontEnd &ui) { ui.SetStepLabel("Move"); })},
      {"SetFightType Blitz", "", none([](FrontEnd &ui) { ui.SetFightType("Blitz"); })},
      {"SyncMenus", "", none([](FrontEnd &ui) { ui.SyncMenus(); })},
      {"PacesRoundLoop", "true",
       [](FrontEnd &ui) { return std::string(ui.PacesRoundLoop() ? "true" : "false"); }},
      {"ShowNewGame", "", none([](FrontEnd &ui) { ui.ShowNewGame(); })},
      {"GameLoaded a.sav", "", none([](FrontEnd &ui) { ui.GameLoaded("a.sav"); })},
      {"ShowHint Not yours", "", none([](FrontEnd &ui) { ui.ShowHint("Not yours"); })},
      {"Message q|t|3|3", Number(Answer::No),
       [](FrontEnd &ui) {
         return Number(ui.Message("q", "t", Buttons::YesNoCancel, Icon::Question));
       }},
      {"Tell log|Turn|0|1", Number(Answer::Cancel),
       [](FrontEnd &ui) {
         // Starts as a marker, so a wrapper that never invoked the callback would leave "not
         // given" instead of the Cancel number.
         std::string given = "not given";
         ui.Tell("log", "Turn", Buttons::Ok, Icon::Information,
                 [&given](Answer answer) { given = Number(answer); });
         return given;
       }},
      {"ChooseSeats 2", "false 1",
       [](FrontEnd &ui) {
         // Seat 3 starts as Hard. The probe records it and then sets Human, so "ChooseSeats 2" and
         // "false 1" show both values crossing the wrapper.
         std::array<PlayerType, kSeats> types{};
         types[2] = PlayerType::Hard;
         const bool chosen = ui.ChooseSeats(types);
         return std::string(chosen ? "true " : "false ") + Number(static_cast<int>(types[2]));
       }},
      {"ShowStatistics", "", none([](FrontEnd &ui) { ui.ShowStatistics(); })},
      {"TurnLogWritten 5 took 3", "", none([](FrontEnd &ui) { ui.TurnLogWritten(5, "took 3"); })},
      {"TurnStepTaken 3 11>12 8", "", none([](FrontEnd &ui) { ui.TurnStepTaken(SomeStep()); })},
      {"ChooseOpenFile Open", "opened Open",
       [](FrontEnd &ui) { return ui.ChooseOpenFile("Open").value_or("cancelled"); }},
      {"ChooseSaveFile Save", "saved Save",
       [](FrontEnd &ui) { return ui.ChooseSaveFile("Save").value_or("cancelled"); }},
  };
}

// Every call the wrapper does not change reaches the inner front end once,
// with its arguments, and its answer comes back; the one it changes does not.
TEST(ForwardingFrontEnd, PassesOnEveryCallButTheOneItsWrapperChanges) {
  for (const Forwarded &row : EveryCall()) {
    ProbeFrontEnd inner;
    LeavesOutCountries wrapper(inner);
    const std::string answer = row.make(wrapper);
    // Only UpdateCountry rows are changed by LeavesOutCountries, so only they expect the probe to
    // record nothing.
    const bool changed = row.call.starts_with("UpdateCountry ");
    EXPECT_EQ(inner.calls, changed ? std::vector<std::string>{} : std::vector{row.call})
        << row.call;
    // The answer is checked even for the dropped call, whose row expects an empty string.
    EXPECT_EQ(answer, row.answer) << row.call;
  }
}

} // namespace
} // namespace kordanth
