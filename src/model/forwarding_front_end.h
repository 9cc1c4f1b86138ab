// A front end that hands every call, with its arguments and its answer, on to
// another. A front end that changes a few calls of another derives from it and
// overrides only those; this is the one list of the port's calls to keep in
// step with it, and a call missing here leaves the class abstract.
#pragma once

#include <type_traits>

#include "model/front_end.h"

namespace kordanth {

class ForwardingFrontEnd : public FrontEnd {
public:
  explicit ForwardingFrontEnd(FrontEnd &inner) : inner_(inner) {}

  void UpdateCountry(int country) override { inner_.UpdateCountry(country); }
  void UpdateAllDisplay() override { inner_.UpdateAllDisplay(); }
  void UpdateStats(int seat) override { inner_.UpdateStats(seat); }
  void UpdateAllocation(int seat) override { inner_.UpdateAllocation(seat); }
  void UpdateCardsLabel(int seat) override { inner_.UpdateCardsLabel(seat); }
  void UpdateFightStyle(int seat) override { inner_.UpdateFightStyle(seat); }
  void SetCountryFrame(int country, bool framed) override {
    inner_.SetCountryFrame(country, framed);
  }
  void SetAllocationText(const std::string &text) override { inner_.SetAllocationText(text); }
  void ShowDiceThrow(const DiceThrow &dice) override { inner_.ShowDiceThrow(dice); }
  void SetEndButton(const std::string &text) override { inner_.SetEndButton(text); }
  void SetCardsLabel(const std::string &text) override { inner_.SetCardsLabel(text); }
  void SetTradesLabel(const std::string &text) override { inner_.SetTradesLabel(text); }
  void SetStepLabel(const std::string &text) override { inner_.SetStepLabel(text); }
  void SetFightType(const std::string &text) override { inner_.SetFightType(text); }
  void SyncMenus() override { inner_.SyncMenus(); }
  bool PacesRoundLoop() const override { return inner_.PacesRoundLoop(); }
  void ShowNewGame() override { inner_.ShowNewGame(); }
  void GameLoaded(const std::string &path) override { inner_.GameLoaded(path); }
  void ShowHint(const std::string &text) override { inner_.ShowHint(text); }

  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override {
    return inner_.Message(text, caption, buttons, icon);
  }
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override {
    inner_.Tell(text, caption, buttons, icon, then);
  }
  bool ChooseSeats(std::array<PlayerType, kSeats> &types) override {
    return inner_.ChooseSeats(types);
  }
  void ShowStatistics() override { inner_.ShowStatistics(); }
  void TurnLogWritten(int seat, const std::string &log) override {
    inner_.TurnLogWritten(seat, log);
  }
  void TurnStepTaken(const TurnStep &step) override { inner_.TurnStepTaken(step); }
  std::optional<std::string> ChooseOpenFile(const std::string &title) override {
    return inner_.ChooseOpenFile(title);
  }
  std::optional<std::string> ChooseSaveFile(const std::string &title) override {
    return inner_.ChooseSaveFile(title);
  }

protected:
  FrontEnd &inner() const { return inner_; }

private:
  FrontEnd &inner_;
};

static_assert(!std::is_abstract_v<ForwardingFrontEnd>, "a call of FrontEnd is not forwarded");

} // namespace kordanth
