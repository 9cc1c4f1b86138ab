#include "net/host_front_end.h"

#include "model/number_text.h"
#include "play/round_loop.h"

namespace kordanth {

void HostFrontEnd::UpdateCardsLabel(int seat) {
  if (!remote_[static_cast<std::size_t>(seat)]) {
    local_.UpdateCardsLabel(seat);
    return;
  }
  local_.SetCardsLabel("");
  local_.SetTradesLabel(PlainText(game_.TradeInCount));
}

Answer HostFrontEnd::Message(const std::string &text, const std::string &caption, Buttons buttons,
                             Icon icon) {
  const int seat = game_.Loop.WaitingSeat;
  if (HumanTurnRunning(game_) && remote_[static_cast<std::size_t>(seat)]) {
    if (auto answer = answer_(seat))
      return *answer;
  }
  return local_.Message(text, caption, buttons, icon);
}

} // namespace kordanth
