#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/board.h"
#include "model/sequential_input.h"
#include "model/text_catalogue.h"
#include "model/whole_number.h"
#include "storage/exact_game_block.h"
#include "storage/saved_game.h"
#include "storage/saved_game_checks.h"
#include "storage/saved_game_layout.h"
#include "storage/shown_value.h"

namespace kordanth {

namespace {

using saved_game::Label;
using saved_game::LabelText;
using saved_game::Range;

// A saved game is about 7 KB; anything far larger is not one, and is not
// worth holding in memory.
constexpr std::uintmax_t kLargestFile = 1 << 20;

class Reader {
public:
  explicit Reader(std::string_view text) : input_(text, FieldSyntax::BlankSeparated) {
    cardLines_.fill(0);
  }

  std::optional<std::string> error;
  bool scenarioFile = false;

  void Number(int &value, Range range, Label label) {
    if (auto n = Next(label, range))
      value = *n;
  }
  template <class E> void Type(E &value, Range range, Label label) {
    if (auto n = Next(label, range))
      value = static_cast<E>(*n);
  }
  void Flag(bool &value, Label label) {
    if (auto n = Next(label, saved_game::kAnyNumber))
      value = *n != 0;
  }
  void Phase(GamePhase &value, Label label) {
    if (auto n = Next(label, saved_game::kAnyNumber))
      value = *n != 0 ? GamePhase::Claim : GamePhase::Main;
  }
  void Step(int &value, Label label) {
    std::optional<int> n = Next(label, saved_game::kAnyNumber);
    if (!n)
      return;
    if (*n != 1 && *n != 2 && *n != 5 && *n != 10 && *n != 50) {
      Refuse(Text::ValueNotAStep, label);
      return;
    }
    value = *n;
  }
  void Card(int &value, Label label) {
    std::optional<int> n = Next(label, saved_game::kCardOrEmpty);
    if (!n)
      return;
    if (*n >= 0) {
      int &seenOn = cardLines_[static_cast<std::size_t>(*n)];
      if (seenOn != 0) {
        Refuse(Text::CardHeldTwice, label, std::to_string(seenOn));
        return;
      }
      seenOn = current_.Line;
    }
    value = *n;
  }
  void ScenarioFlag(bool &) {
    if (auto n = Next(Label{Text::LabelScenarioFlag}, saved_game::kAnyNumber))
      scenarioFile = *n != 0;
  }
  void EndLine() {}

  // After the last value of the layout: the lines that follow it.
  FollowingLines Rest() const { return input_.AfterCurrentLine(); }
  // After the last value of the layout: the rest of its line, and the lines
  // that follow, which start on line LastLine().
  std::string_view AfterLastValue(std::string_view text) const {
    return text.substr(static_cast<std::size_t>(current_.Text.data() - text.data()) +
                       current_.Text.size());
  }
  int LastLine() const { return current_.Line; }

private:
  SequentialInput input_;
  InputField current_;
  std::array<int, kCards> cardLines_{};

  std::optional<int> Next(Label label, Range range) {
    if (error)
      return std::nullopt;
    std::optional<InputField> scanned = input_.Next();
    if (!scanned) {
      const int lines = input_.LineCount();
      error = lines == 0 ? Say(Text::FileEmpty)
                         : Say(Text::FileEndsBefore, std::to_string(lines), LabelText(label));
      return std::nullopt;
    }
    current_ = *scanned;
    if (current_.Text.empty()) {
      error = Say(Text::EmptyValue, std::to_string(current_.Line), LabelText(label));
      return std::nullopt;
    }
    if (!IsDecimalText(current_.Text)) {
      Refuse(Text::ValueNotWhole, label);
      return std::nullopt;
    }
    const std::optional<int> number = ParseInteger16(current_.Text);
    if (!number) {
      Refuse(Text::ValueBeyond16Bits, label);
      return std::nullopt;
    }
    const int value = *number;
    if (value < range.low || value > range.high) {
      Refuse(Text::ValueOutOfRange, label, std::to_string(range.low), std::to_string(range.high));
      return std::nullopt;
    }
    return value;
  }

  // The reason names the line, the value as written and what it is, then
  // any further figures.
  template <class... Figures> void Refuse(Text reason, Label label, const Figures &...figures) {
    error = Say(reason, std::to_string(current_.Line), ShownValue(current_.Text), LabelText(label),
                figures...);
  }
};

// Line ends as the reader counts them: CR LF, a lone CR or a lone LF.
int LineEnds(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++count;
  }
  return count;
}

// The block's name after the last value, where no block starts: a header
// damaged by one byte, or moved off its line, would otherwise pass for text
// another program left there, and the exact game would silently restart.
std::optional<std::string> MisplacedBlockProblem(std::string_view tail, int line, int blockLine) {
  const std::size_t at = WhereExactGameBlockIsNamed(tail);
  if (at == std::string_view::npos)
    return std::nullopt;
  return Say(Text::MisplacedBlock, std::to_string(line + LineEnds(tail.substr(0, at))),
             ShownValue(tail.substr(at, kExactGameBlockName.size())), kExactGameBlockName,
             std::to_string(blockLine));
}

bool AnySeatInPlay(const Game &game) {
  for (int s = 0; s < kSeats; ++s) {
    if (IsActive(game.Players[s].PType))
      return true;
  }
  return false;
}

} // namespace

SavedGameReading ParseSavedGame(std::string_view text, const Game &base) {
  SavedGameContent content{base, false, std::nullopt};
  Reader reader(text);
  saved_game::VisitSavedGame(content.game, reader);
  if (reader.error)
    return *reader.error;
  content.scenarioFile = reader.scenarioFile;
  const FollowingLines rest = reader.Rest();
  if (StartsExactGameBlock(rest.text)) {
    const std::string_view lines = text.substr(0, text.size() - rest.text.size());
    if (auto damage = ReadExactGameBlock(lines, rest.text, rest.firstLine, content))
      return *damage;
  } else if (auto damage = MisplacedBlockProblem(reader.AfterLastValue(text), reader.LastLine(),
                                                 rest.firstLine)) {
    return *damage;
  }
  if (!AnySeatInPlay(content.game))
    return Say(Text::NoSeatInPlay);
  // Checked once the block has put in the full values and the loop's place.
  if (auto problem = ImpossibleGameProblem(content.game, reader.scenarioFile))
    return *problem;
  TallyBoard(content.game);
  return content;
}

SavedGameReading ReadSavedGameFile(const std::string &path, const Game &base) {
  const auto refused = [&path](std::string_view why) { return Say(Text::CannotLoad, path, why); };
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error)
    return refused(error.message());
  if (std::filesystem::is_directory(status))
    return refused(Say(Text::IsFolder));
  if (!std::filesystem::is_regular_file(status))
    return refused(Say(Text::NotOrdinaryFile));
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    return refused(error.message());
  if (size > kLargestFile)
    return refused(Say(Text::FarTooLarge));
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return refused(Say(Text::CannotOpen));
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad())
    return refused(Say(Text::CannotRead));
  if (text.size() > kLargestFile)
    return refused(Say(Text::FarTooLarge));
  SavedGameReading reading = ParseSavedGame(text, base);
  if (auto *description = std::get_if<std::string>(&reading))
    *description = refused(*description);
  return reading;
}

} // namespace kordanth
