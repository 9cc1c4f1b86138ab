/*
 * Keeps a remote seat's questions and hand away from the local front end. While a human turn runs
 * at a remote seat, Message asks answer_ first, and Tell does not use the local Tell. Everything
 * else passes to inner().
 */
#include "net/host_front_end.h"

#include "model/number_text.h"
#include "play/round_loop.h"

namespace kordanth {

// A remote seat gets an empty cards label, and only the game's trade-in count is shown.
void HostFrontEnd::UpdateCardsLabel(int seat) {
  if (!remote_[static_cast<std::size_t>(seat)]) {
    inner().UpdateCardsLabel(seat);
    return;
  }
  inner().SetCardsLabel("");
  inner().SetTradesLabel(PlainText(game_.TradeInCount));
}

Answer HostFrontEnd::Message(const std::string &text, const std::string &caption, Buttons buttons,
                             Icon icon) {
  if (RemoteSeatWaits()) {
    if (auto answer = answer_(game_.Loop.WaitingSeat))
      return *answer;
  }
  return inner().Message(text, caption, buttons, icon);
}

void HostFrontEnd::Tell(const std::string &text, const std::string &caption, Buttons buttons,
                        Icon icon, const std::function<void(Answer)> &then) {
  if (RemoteSeatWaits())
    TellAtOnce(text, caption, buttons, icon, then);
  else
    inner().Tell(text, caption, buttons, icon, then);
}

bool HostFrontEnd::RemoteSeatWaits() const {
  return HumanTurnRunning(game_) && remote_[static_cast<std::size_t>(game_.Loop.WaitingSeat)];
}

} // namespace kordanth
