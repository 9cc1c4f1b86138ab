#include "net/host_front_end.h"

#include "play/round_loop.h"

namespace kordanth {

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
