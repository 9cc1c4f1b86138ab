#include <algorithm>
#include <vector>

#include "model/number_text.h"
#include "model/text_catalogue.h"
#include "storage/atomic_file.h"
#include "storage/exact_game_block.h"
#include "storage/saved_game.h"
#include "storage/saved_game_layout.h"

namespace kordanth {

namespace {

using saved_game::Label;
using saved_game::Range;

class Writer {
public:
  std::string text;
  std::vector<CappedValue> capped;

  void Number(int value, Range, Label) { Put(value); }
  template <class E> void Type(E value, Range, Label) { Put(static_cast<int>(value)); }
  void Type(PlayerType value, Range, Label) { Put(static_cast<int>(CommonSeatType(value))); }
  void Flag(bool value, Label) { Put(value ? -1 : 0); }
  void Phase(GamePhase value, Label) { Put(static_cast<int>(value)); }
  void Step(int value, Label) { Put(value); }
  void Card(int value, Label) { Put(value); }
  void ScenarioFlag(bool value) { Put(value ? -1 : 0); }
  void EndLine() {
    text += "\r\n";
    ++line_;
    place_ = 0;
  }

private:
  int line_ = 1;
  int place_ = 0;

  // A value beyond 16 bits is written capped; the exact-game block keeps it in full.
  void Put(int value) {
    ++place_;
    const int written = std::clamp(value, -32768, 32767);
    if (written != value)
      capped.push_back({line_, place_, value});
    text += SignedText(written);
    text += ' ';
  }
};

Writer WrittenLines(const Game &game) {
  Writer writer;
  writer.text.reserve(32 * 1024);
  saved_game::VisitSavedGame(game, writer);
  return writer;
}

} // namespace

std::string SavedGameText(const Game &game) { return WrittenLines(game).text; }

// A scenario is a starting position, not a game to go on with.
std::string ExactSavedGameText(const Game &game, const Generator &gen) {
  Writer writer = WrittenLines(game);
  // A scenario, or a board saved before any game was set up, has no game to
  // go on with: the 950 lines are the whole of it.
  const bool gameSetUp = game.Loop.Running || game.Loop.RoundsPlayed > 0;
  if (game.ScenarioMode || !gameSetUp)
    return writer.text;
  return writer.text + ExactGameBlockText(game, gen, writer.text, writer.capped);
}

// A file the reader would refuse is not written: it would lose the game as
// surely as a failed write, only later.
std::optional<std::string> SaveGameFile(const std::string &path, const Game &game,
                                        const Generator &gen) {
  const std::string text = ExactSavedGameText(game, gen);
  SavedGameReading check = ParseSavedGame(text, game);
  if (const auto *refusal = std::get_if<std::string>(&check)) {
    return Say(Text::CannotSave, path, *refusal);
  }
  return ReplaceFileContent(path, text);
}

} // namespace kordanth
