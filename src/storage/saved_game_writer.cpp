#include "model/number_text.h"
#include "storage/atomic_file.h"
#include "storage/saved_game.h"
#include "storage/saved_game_layout.h"

namespace kordanth {

namespace {

using saved_game::Label;
using saved_game::Range;

class Writer {
public:
  std::string text;

  void Number(int value, Range, Label) { Put(value); }
  template <class E> void Type(E value, Range, Label) { Put(static_cast<int>(value)); }
  void Flag(bool value, Label) { Put(value ? -1 : 0); }
  void Truth(int value, Label) { Put(value); }
  void Step(int value, Label) { Put(value); }
  void Card(int value, Label) { Put(value); }
  void ScenarioFlag(bool value) { Put(value ? -1 : 0); }
  void EndLine() { text += "\r\n"; }

private:
  void Put(int value) {
    text += SignedText(value);
    text += ' ';
  }
};

} // namespace

std::string SavedGameText(const Game &game) {
  Writer writer;
  writer.text.reserve(16 * 1024);
  saved_game::VisitSavedGame(game, writer);
  return writer.text;
}

// A file the reader would refuse is not written: it would lose the game as
// surely as a failed write, only later.
std::optional<std::string> SaveGameFile(const std::string &path, const Game &game) {
  const std::string text = SavedGameText(game);
  SavedGameReading check = ParseSavedGame(text, game);
  if (const auto *refusal = std::get_if<std::string>(&check)) {
    return "Cannot save \"" + path + "\": " + *refusal;
  }
  return ReplaceFileContent(path, text);
}

} // namespace kordanth
