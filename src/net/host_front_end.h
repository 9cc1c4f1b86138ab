// The host's front end: everything goes to the front end of the host's own
// program, except the questions the rules put while a remote seat's turn
// waits, which that seat's player answers, and a remote seat's hand, which
// only its player sees. The remote seats may change as players come and go;
// with none it is the local front end alone.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "model/front_end.h"

namespace kordanth {

class HostFrontEnd : public FrontEnd {
public:
  // The answer seat's player gave to the question; nothing when the host's
  // own front end is to answer it.
  using PlayersAnswer = std::function<std::optional<Answer>(int seat)>;

  HostFrontEnd(const Game &game, FrontEnd &local, std::array<bool, kSeats> remote,
               PlayersAnswer answer)
      : game_(game), local_(local), remote_(remote), answer_(std::move(answer)) {}

  // Which seats are played from another machine from now on.
  void SetRemote(const std::array<bool, kSeats> &remote) { remote_ = remote; }
  bool Remote(int seat) const { return remote_[static_cast<std::size_t>(seat)]; }

  void UpdateCountry(int country) override { local_.UpdateCountry(country); }
  void UpdateAllDisplay() override { local_.UpdateAllDisplay(); }
  void UpdateStats(int seat) override { local_.UpdateStats(seat); }
  void UpdateAllocation(int seat) override { local_.UpdateAllocation(seat); }
  // A remote seat's hand shows as a computer seat's does: the trade-ins only.
  void UpdateCardsLabel(int seat) override;
  void UpdateFightStyle(int seat) override { local_.UpdateFightStyle(seat); }
  void SetCountryFrame(int country, bool framed) override {
    local_.SetCountryFrame(country, framed);
  }
  void SetAllocationText(const std::string &text) override { local_.SetAllocationText(text); }
  void ShowDiceThrow(const DiceThrow &dice) override { local_.ShowDiceThrow(dice); }
  void SetEndButton(const std::string &text) override { local_.SetEndButton(text); }
  void SetCardsLabel(const std::string &text) override { local_.SetCardsLabel(text); }
  void SetTradesLabel(const std::string &text) override { local_.SetTradesLabel(text); }
  void SetStepLabel(const std::string &text) override { local_.SetStepLabel(text); }
  void SetFightType(const std::string &text) override { local_.SetFightType(text); }
  void SyncMenus() override { local_.SyncMenus(); }
  bool PacesRoundLoop() const override { return local_.PacesRoundLoop(); }
  void ShowNewGame() override { local_.ShowNewGame(); }
  void GameLoaded(const std::string &path) override { local_.GameLoaded(path); }
  void ShowHint(const std::string &text) override { local_.ShowHint(text); }
  Answer Message(const std::string &text, const std::string &caption, Buttons buttons,
                 Icon icon) override;
  void Tell(const std::string &text, const std::string &caption, Buttons buttons, Icon icon,
            const std::function<void(Answer)> &then) override;
  bool ChooseSeats(std::array<PlayerType, kSeats> &types) override {
    return local_.ChooseSeats(types);
  }
  void ShowStatistics() override { local_.ShowStatistics(); }
  void TurnLogWritten(int seat, const std::string &log) override {
    local_.TurnLogWritten(seat, log);
  }
  void TurnStepTaken(const TurnStep &step) override { local_.TurnStepTaken(step); }
  std::optional<std::string> ChooseOpenFile(const std::string &title) override {
    return local_.ChooseOpenFile(title);
  }
  std::optional<std::string> ChooseSaveFile(const std::string &title) override {
    return local_.ChooseSaveFile(title);
  }

private:
  // A remote seat's turn waits: its boxes go to its player.
  bool RemoteSeatWaits() const;

  const Game &game_;
  FrontEnd &local_;
  std::array<bool, kSeats> remote_;
  PlayersAnswer answer_;
};

} // namespace kordanth
