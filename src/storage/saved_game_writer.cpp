#include <optional>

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
  // The first value that a 16-bit file cannot hold.
  std::optional<std::string> overflow;

  void Number(int value, Range, Label label) { Put(value, label); }
  template <class E> void Type(E value, Range, Label label) { Put(static_cast<int>(value), label); }
  void Flag(bool value, Label label) { Put(value ? -1 : 0, label); }
  void Truth(int value, Label label) { Put(value, label); }
  void Step(int value, Label label) { Put(value, label); }
  void Card(int value, Label label) { Put(value, label); }
  void ScenarioFlag(bool value) { Put(value ? -1 : 0, Label{"scenario flag"}); }
  void EndLine() {
    text += "\r\n";
    ++line_;
  }

private:
  int line_ = 1;

  void Put(int value, Label label) {
    if ((value < -32768 || value > 32767) && !overflow) {
      overflow = "the " + saved_game::LabelText(label) + " (line " + std::to_string(line_) +
                 ") is " + std::to_string(value) + ", more than a saved game can hold";
    }
    text += SignedText(value);
    text += ' ';
  }
};

Writer Write(const Game &game) {
  Writer writer;
  writer.text.reserve(16 * 1024);
  saved_game::VisitSavedGame(game, writer);
  return writer;
}

} // namespace

std::string SavedGameText(const Game &game) { return Write(game).text; }

std::optional<std::string> SaveGameFile(const std::string &path, const Game &game) {
  Writer writer = Write(game);
  if (writer.overflow)
    return "Cannot save \"" + path + "\": " + *writer.overflow;
  return ReplaceFileContent(path, writer.text);
}

} // namespace kordanth
