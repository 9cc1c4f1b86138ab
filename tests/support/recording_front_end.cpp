/*
 * A FrontEnd for tests. Each call appends one line of text to `calls`, and each label keeps the
 * last text shown on it. Questions are answered from queues the test fills beforehand: `answers`
 * for Message, `openFiles` and `saveFiles` for the file dialogs, and `cancelSeats` and
 * `seatChoice` for ChooseSeats. Count then tallies the recorded calls by prefix.
 */
#include "support/recording_front_end.h"

namespace kordanth::testing {

namespace {

// Hands out paths in the order they were queued; an empty queue gives nullopt, as a cancelled
// dialog would.
std::optional<std::string> NextPath(std::deque<std::string> &paths) {
  if (paths.empty())
    return std::nullopt;
  std::string path = paths.front();
  paths.pop_front();
  return path;
}

} // namespace

void RecordingFrontEnd::UpdateCountry(int country) {
  calls.push_back("UpdateCountry " + std::to_string(country));
}
void RecordingFrontEnd::UpdateAllDisplay() { calls.push_back("UpdateAllDisplay"); }
void RecordingFrontEnd::UpdateStats(int seat) {
  calls.push_back("UpdateStats " + std::to_string(seat));
}
void RecordingFrontEnd::UpdateAllocation(int seat) {
  calls.push_back("UpdateAllocation " + std::to_string(seat));
}
void RecordingFrontEnd::UpdateCardsLabel(int seat) {
  calls.push_back("UpdateCardsLabel " + std::to_string(seat));
}
void RecordingFrontEnd::UpdateFightStyle(int seat) {
  calls.push_back("UpdateFightStyle " + std::to_string(seat));
}
void RecordingFrontEnd::SetCountryFrame(int country, bool framed) {
  calls.push_back("SetCountryFrame " + std::to_string(country) + (framed ? " on" : " off"));
}
void RecordingFrontEnd::SetAllocationText(const std::string &text) {
  allocationText = text;
  calls.push_back("SetAllocationText " + text);
}
void RecordingFrontEnd::ShowDiceThrow(const DiceThrow &dice) {
  // The text comes from FightResultsText and is recorded under the name "SetFightResults".
  fightResults = FightResultsText(dice);
  calls.push_back("SetFightResults " + fightResults);
}
void RecordingFrontEnd::SetEndButton(const std::string &text) {
  endButton = text;
  calls.push_back("SetEndButton " + text);
}
void RecordingFrontEnd::SetCardsLabel(const std::string &text) {
  cardsLabel = text;
  calls.push_back("SetCardsLabel " + text);
}
void RecordingFrontEnd::SetTradesLabel(const std::string &text) {
  tradesLabel = text;
  calls.push_back("SetTradesLabel " + text);
}
void RecordingFrontEnd::SetStepLabel(const std::string &text) {
  stepLabel = text;
  calls.push_back("SetStepLabel " + text);
}
void RecordingFrontEnd::SetFightType(const std::string &text) {
  fightType = text;
  calls.push_back("SetFightType " + text);
}
void RecordingFrontEnd::SyncMenus() { calls.push_back("SyncMenus"); }

Answer RecordingFrontEnd::Message(const std::string &text, const std::string &caption,
                                  Buttons buttons, Icon icon) {
  messages.push_back({text, caption, buttons, icon});
  calls.push_back("Message " + text);
  // With no queued answer, the first of the offered buttons is chosen; otherwise queued answers
  // are used in order, one per message.
  if (answers.empty())
    return FirstButton(buttons);
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

bool RecordingFrontEnd::ChooseSeats(std::array<PlayerType, kSeats> &types) {
  calls.push_back("ChooseSeats");
  // cancelSeats takes precedence over seatChoice; without a seatChoice, types stays as it was
  // passed in and the call still returns true.
  if (cancelSeats)
    return false;
  if (seatChoice)
    types = *seatChoice;
  return true;
}

void RecordingFrontEnd::ShowStatistics() {
  ++statisticsShown;
  calls.push_back("ShowStatistics");
}

void RecordingFrontEnd::TurnLogWritten(int seat, const std::string &log) {
  turnLogs.push_back(log);
  calls.push_back("TurnLogWritten " + std::to_string(seat));
}

std::optional<std::string> RecordingFrontEnd::ChooseOpenFile(const std::string &title) {
  // The title is recorded even when no path is queued.
  dialogTitles.push_back(title);
  return NextPath(openFiles);
}

std::optional<std::string> RecordingFrontEnd::ChooseSaveFile(const std::string &title) {
  dialogTitles.push_back(title);
  return NextPath(saveFiles);
}

int RecordingFrontEnd::Count(const std::string &prefix) const {
  int count = 0;
  for (const std::string &call : calls) {
    // rfind from position 0 matches only calls that begin with prefix, so "UpdateStats" counts
    // both "UpdateStats 0" and "UpdateStats 3".
    if (call.rfind(prefix, 0) == 0)
      ++count;
  }
  return count;
}

} // namespace kordanth::testing
