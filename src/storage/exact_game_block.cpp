// The exact-game block follows line 950. Its lines end like the 950 lines
// (CR LF), its words are parted by one blank, truth values are -1 or 0:
//
//   KordanthExactGame V C       name, version V (1, or 2 with an "expert"
//                               line), checksum C (16 hex digits)
//   loop R I P W N T S          the round loop: running, inside a round, next
//                               turn-order place 0..7, seat whose human turn
//                               it waits for (-1 none), rounds begun, turns
//                               played, Round as the round began (End Turn)
//   order S0 S1 S2 S3 S4 S5 S6  the whole TurnOrder; S0 is also on line 113
//   human-alive H               HumanAlive
//   trade-late T0 .. T6         each seat's TradeLate
//   resume-turn R0 .. R6        each seat's ResumeTurn
//   expert E0 .. E6             version 2 only: each seat's Expert flag; an
//                               Expert seat is Hard in the 950 lines
//   full L P V                  none or more, in file order: value P of line
//                               L is capped there, and is V in full
//   random X1 .. Xn             the generator's state as the C++ library
//                               writes a std::mt19937 (GCC's: the 624 state
//                               words and the place in them)
//
// The checksum is 64-bit FNV-1a over every byte of the file but the header
// line, carriage returns left out so that a change of line ends does not
// matter. It covers the 950 lines too: a file changed after it was saved is
// refused rather than played as a game that never was. A block is refused,
// with its line, when a line is missing, misplaced or malformed, a value lies
// outside its bounds, the checksum differs, the block disagrees with the 950
// lines, or the game would go on from a state play never leaves (a negative
// round, cards that disagree with each other, a place the round loop never
// stands at, no turn it could take). Full values are at most 100000000 in
// size, far beyond any game played: play stops the values that grow there.
#include "storage/exact_game_block.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <sstream>

#include "cards/cards.h"
#include "model/growth_bounds.h"
#include "model/sequential_input.h"
#include "model/whole_number.h"
#include "storage/exact_block_lines.h"
#include "storage/exact_game_checks.h"
#include "storage/saved_game_layout.h"

namespace kordanth {

namespace {

using exact_block::BlockLine;
using exact_block::BlockParser;

// What play reaches and stops at (model/growth_bounds.h), so that every game
// read plays on into values that can be written again.
constexpr int kLargestFullValue = kMostSavedValue;
constexpr int kLargestCount = kMostLoopCount;
constexpr int kHighCap = 32767;
constexpr int kLowCap = -32768;
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;

std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
  for (unsigned char c : text) {
    if (c == '\r')
      continue;
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::uint64_t Checksum(std::string_view lines, std::string_view body) {
  return Fnv1a(body, Fnv1a(lines, kFnvOffset));
}

std::string HexText(std::uint64_t value) {
  std::string text(16, '0');
  for (std::size_t i = 16; i-- > 0; value >>= 4)
    text[i] = "0123456789abcdef"[value & 15];
  return text;
}

int TruthValue(bool value) { return value ? -1 : 0; }

template <class Values> void PutLine(std::string &out, std::string_view keyword, Values values) {
  out += keyword;
  for (int value : values) {
    out += ' ';
    out += std::to_string(value);
  }
  out += "\r\n";
}

template <class Field> std::array<int, kSeats> SeatTruths(const Game &game, Field field) {
  std::array<int, kSeats> truths{};
  for (int s = 0; s < kSeats; ++s)
    truths[static_cast<std::size_t>(s)] = TruthValue(game.Players[s].*field);
  return truths;
}

std::array<int, kSeats> ExpertTruths(const Game &game) {
  std::array<int, kSeats> truths{};
  for (int s = 0; s < kSeats; ++s)
    truths[static_cast<std::size_t>(s)] = TruthValue(game.Players[s].PType == PlayerType::Expert);
  return truths;
}

std::string GeneratorText(const Generator &gen) {
  std::ostringstream text;
  text << gen;
  return text.str();
}

// How many numbers this library writes for a generator's state.
std::size_t GeneratorWords() {
  static const std::size_t words = [] {
    std::istringstream text(GeneratorText(Generator{}));
    std::size_t count = 0;
    for (std::string word; text >> word;)
      ++count;
    return count;
  }();
  return words;
}

// A state whose bits that the generator uses are all 0 gives 0 for ever, and
// a draw that waits for a free card or seat would never end.
bool StuckGenerator(const std::vector<std::uint32_t> &words) {
  const std::size_t stateWords = std::min<std::size_t>(words.size(), 624);
  if (stateWords == 0 || (words[0] & 0x80000000u) != 0)
    return false;
  return std::all_of(words.begin() + 1, words.begin() + static_cast<std::ptrdiff_t>(stateWords),
                     [](std::uint32_t word) { return word == 0; });
}

// A full value found on a "full" line of the block.
struct FullLine {
  int blockLine = 0;
  CappedValue value;
};

// The block's values, read and checked one line at a time.
struct BlockValues {
  int headerLine = 0;
  std::uint64_t checksum = 0;
  int loopLine = 0;
  RoundLoopState loop;
  int orderLine = 0;
  std::array<int, kSeats> order{};
  bool humanAlive = false;
  std::array<bool, kSeats> tradeLate{};
  std::array<bool, kSeats> resumeTurn{};
  int expertLine = 0;
  std::array<bool, kSeats> expert{};
  std::vector<FullLine> full;
  Generator gen;
};

// Returns the block's version.
int ReadHeader(BlockParser &p, BlockValues &block) {
  const BlockLine *header = p.Take(kExactGameBlockName, 2);
  if (!header)
    return 0;
  block.headerLine = header->number;
  const int version = p.Number(*header, 1, 0, kLargestCount, "exact-game block's version");
  if (!p.error && version != kExactGameBlockVersion && version != kExpertBlockVersion) {
    p.Fail(*header, "exact-game block version " + std::to_string(version) +
                        " is not known here, only versions " +
                        std::to_string(kExactGameBlockVersion) + " and " +
                        std::to_string(kExpertBlockVersion));
  }
  const std::string_view sum = header->words[2];
  const auto [end, problem] =
      std::from_chars(sum.data(), sum.data() + sum.size(), block.checksum, 16);
  if (sum.size() != 16 || problem != std::errc() || end != sum.data() + sum.size())
    p.Refuse(*header, sum, "checksum", "is not 16 hex digits");
  return version;
}

void ReadLoop(BlockParser &p, BlockValues &block) {
  const BlockLine *line = p.Take("loop", 7);
  if (!line)
    return;
  RoundLoopState &loop = block.loop;
  block.loopLine = line->number;
  loop.Running = p.Truth(*line, 1, "running flag");
  loop.InRound = p.Truth(*line, 2, "inside-a-round flag");
  loop.Position = p.Number(*line, 3, 0, kSeats, "next turn-order place");
  loop.WaitingSeat = p.Number(*line, 4, kNobody, kSeats - 1, "seat waited for");
  loop.RoundsPlayed = p.Number(*line, 5, 0, kLargestCount, "rounds begun");
  loop.TurnsPlayed = p.Number(*line, 6, 0, kLargestCount, "turns played");
  loop.RoundShown = p.Number(*line, 7, -kLargestCount, kLargestCount, "round shown");
}

void ReadOrder(BlockParser &p, BlockValues &block) {
  const BlockLine *line = p.Take("order", kSeats);
  if (!line)
    return;
  block.orderLine = line->number;
  std::array<bool, kSeats> seen{};
  for (std::size_t i = 0; i < kSeats; ++i) {
    const int seat = p.Number(*line, i + 1, 0, kSeats - 1, "seat in the turn order");
    if (!p.error && seen[static_cast<std::size_t>(seat)])
      p.Fail(*line, "seat " + std::to_string(seat + 1) + " stands twice in the turn order");
    seen[static_cast<std::size_t>(seat)] = true;
    block.order[i] = seat;
  }
}

// Returns the line's number in the file, or 0 when it was refused.
int ReadSeatTruths(BlockParser &p, const char *keyword, std::array<bool, kSeats> &truths) {
  const BlockLine *line = p.Take(keyword, kSeats);
  for (std::size_t i = 0; line && i < kSeats; ++i)
    truths[i] =
        p.Truth(*line, i + 1, std::string(keyword) + " flag of seat " + std::to_string(i + 1));
  return line ? line->number : 0;
}

void ReadFullValues(BlockParser &p, BlockValues &block) {
  CappedValue previous;
  while (p.NextIs("full")) {
    const BlockLine *taken = p.Take("full", 3);
    if (!taken)
      return;
    const BlockLine &line = *taken;
    CappedValue full;
    full.line = p.Number(line, 1, 1, kSavedGameLines, "line of a full value");
    full.place = p.Number(line, 2, 1, kLargestCount, "place of a full value");
    full.value = p.Number(line, 3, -kLargestFullValue, kLargestFullValue, "full value");
    if (p.error)
      return;
    if (full.value >= kLowCap && full.value <= kHighCap)
      p.Fail(line, "the full value " + std::to_string(full.value) + " fits 16 bits");
    if (std::pair(full.line, full.place) <= std::pair(previous.line, previous.place))
      p.Fail(line, "the full values are not in file order");
    block.full.push_back({line.number, full});
    previous = full;
  }
}

void ReadGenerator(BlockParser &p, BlockValues &block) {
  const BlockLine *line = p.Take("random", -1);
  if (!line)
    return;
  const std::size_t count = line->words.size() - 1;
  if (count != GeneratorWords()) {
    p.Fail(*line, "the random generator's state needs " + std::to_string(GeneratorWords()) +
                      " numbers, not " + std::to_string(count));
    return;
  }
  std::vector<std::uint32_t> words;
  std::string state;
  for (std::size_t i = 1; i <= count; ++i) {
    const std::string_view text = line->words[i];
    const std::optional<std::uint32_t> word = ParseWholeNumber<std::uint32_t>(text);
    if (!word) {
      p.Refuse(*line, text, "random generator's number " + std::to_string(i),
               "is not a whole number from 0 to 4294967295");
      return;
    }
    words.push_back(*word);
    state.append(text).push_back(' ');
  }
  std::istringstream in(state);
  in >> block.gen;
  if (in.fail())
    p.Fail(*line, "the random generator's state cannot be taken");
  else if (StuckGenerator(words))
    p.Fail(*line, "the random generator's state is all zeros");
}

// Walks the 950 lines' values as the writer did, counting lines and places,
// and puts each full value in place of its capped one.
class FullValuePlacer {
public:
  FullValuePlacer(const std::vector<FullLine> &full, BlockParser &parser)
      : full_(full), parser_(parser) {}

  void Number(int &value, saved_game::Range range, saved_game::Label) { Place(&value, range); }
  template <class E> void Type(E &, saved_game::Range, saved_game::Label) { Place(nullptr, {}); }
  void Flag(bool &, saved_game::Label) { Place(nullptr, {}); }
  void Phase(GamePhase &, saved_game::Label) { Place(nullptr, {}); }
  void Step(int &, saved_game::Label) { Place(nullptr, {}); }
  void Card(int &, saved_game::Label) { Place(nullptr, {}); }
  void ScenarioFlag(bool &) { Place(nullptr, {}); }
  void EndLine() {
    SkipPlacesBeyondTheLine();
    ++line_;
    place_ = 0;
  }

private:
  const std::vector<FullLine> &full_;
  BlockParser &parser_;
  std::size_t next_ = 0;
  int line_ = 1;
  int place_ = 0;

  void Place(int *value, saved_game::Range range) {
    ++place_;
    if (next_ == full_.size() || full_[next_].value.line != line_ ||
        full_[next_].value.place != place_) {
      return;
    }
    const FullLine &full = full_[next_++];
    const int cap = full.value.value > 0 ? kHighCap : kLowCap;
    const bool capped = value != nullptr && *value == cap &&
                        (cap == kHighCap ? range.high == kHighCap : range.low == kLowCap);
    if (!capped) {
      parser_.Fail(full.blockLine, "value " + std::to_string(place_) + " of line " +
                                       std::to_string(line_) + " is not a number capped to " +
                                       std::to_string(cap));
      return;
    }
    *value = full.value.value;
  }

  // A full value for a place the line does not have.
  void SkipPlacesBeyondTheLine() {
    if (next_ < full_.size() && full_[next_].value.line == line_) {
      parser_.Fail(full_[next_].blockLine, "line " + std::to_string(line_) + " has no value " +
                                               std::to_string(full_[next_].value.place));
      next_ = full_.size();
    }
  }
};

// Puts the block's values in the game read from the 950 lines, checking
// that the two agree and that the game can go on.
void PutInPlace(BlockParser &p, const BlockValues &block, SavedGameContent &content) {
  Game &game = content.game;
  if (content.scenarioFile)
    p.Fail(block.headerLine, "a scenario file holds no exact-game block");
  if (block.order[0] != game.TurnOrder[0]) {
    p.Fail(block.orderLine, "the turn order starts with seat " +
                                std::to_string(block.order[0] + 1) + ", line 113 with seat " +
                                std::to_string(game.TurnOrder[0] + 1));
  }
  // Only a seat the 950 lines hold as Hard can be an Expert.
  for (int s = 0; s < kSeats; ++s) {
    const PlayerType type = game.Players[s].PType;
    if (block.expert[static_cast<std::size_t>(s)] && type != PlayerType::Hard) {
      p.Fail(block.expertLine, "seat " + std::to_string(s + 1) +
                                   " is Expert here, but its player type in the 950 lines is " +
                                   std::to_string(static_cast<int>(type)) + ", not 2 (Hard)");
    }
  }
  FullValuePlacer placer(block.full, p);
  saved_game::VisitSavedGame(game, placer);
  if (p.error)
    return;
  game.Loop = block.loop;
  game.TurnOrder = block.order;
  game.HumanAlive = block.humanAlive;
  for (int s = 0; s < kSeats; ++s) {
    game.Players[s].TradeLate = block.tradeLate[static_cast<std::size_t>(s)];
    game.Players[s].ResumeTurn = block.resumeTurn[static_cast<std::size_t>(s)];
    if (block.expert[static_cast<std::size_t>(s)])
      game.Players[s].PType = PlayerType::Expert;
  }
  if (auto why = WhyExactGameCannotGoOn(game, block.headerLine, block.loopLine)) {
    p.error = why;
    return;
  }
  // The card table is constant and not saved; every game start builds it.
  InitCardTable(game);
  content.generator = block.gen;
}

} // namespace

std::string ExactGameBlockText(const Game &game, const Generator &gen, std::string_view lines,
                               const std::vector<CappedValue> &capped) {
  const RoundLoopState &loop = game.Loop;
  std::string body;
  PutLine(body, "loop",
          std::array{TruthValue(loop.Running), TruthValue(loop.InRound), loop.Position,
                     loop.WaitingSeat, loop.RoundsPlayed, loop.TurnsPlayed, loop.RoundShown});
  PutLine(body, "order", game.TurnOrder);
  PutLine(body, "human-alive", std::array{TruthValue(game.HumanAlive)});
  PutLine(body, "trade-late", SeatTruths(game, &Player::TradeLate));
  PutLine(body, "resume-turn", SeatTruths(game, &Player::ResumeTurn));
  const std::array<int, kSeats> expert = ExpertTruths(game);
  const bool anyExpert = std::ranges::find(expert, TruthValue(true)) != expert.end();
  if (anyExpert)
    PutLine(body, "expert", expert);
  for (const CappedValue &full : capped)
    PutLine(body, "full", std::array{full.line, full.place, full.value});
  body += "random " + GeneratorText(gen) + "\r\n";
  const int version = anyExpert ? kExpertBlockVersion : kExactGameBlockVersion;
  return std::string(kExactGameBlockName) + " " + std::to_string(version) + " " +
         HexText(Checksum(lines, body)) + "\r\n" + body;
}

bool StartsExactGameBlock(std::string_view text) {
  if (!text.starts_with(kExactGameBlockName))
    return false;
  text.remove_prefix(kExactGameBlockName.size());
  return text.empty() || IsBlank(text[0]) || text[0] == '\r' || text[0] == '\n';
}

std::size_t WhereExactGameBlockIsNamed(std::string_view text) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  const auto found =
      std::search(text.begin(), text.end(), kExactGameBlockName.begin(), kExactGameBlockName.end(),
                  [&](char a, char b) { return lower(a) == lower(b); });
  return found == text.end() ? std::string_view::npos
                             : static_cast<std::size_t>(found - text.begin());
}

std::optional<std::string> ReadExactGameBlock(std::string_view lines, std::string_view block,
                                              int firstLine, SavedGameContent &content) {
  BlockParser parser(block, firstLine);
  BlockValues values;
  const int version = ReadHeader(parser, values);
  ReadLoop(parser, values);
  ReadOrder(parser, values);
  if (const BlockLine *alive = parser.Take("human-alive", 1))
    values.humanAlive = parser.Truth(*alive, 1, "human-alive flag");
  ReadSeatTruths(parser, "trade-late", values.tradeLate);
  ReadSeatTruths(parser, "resume-turn", values.resumeTurn);
  if (version == kExpertBlockVersion)
    values.expertLine = ReadSeatTruths(parser, "expert", values.expert);
  ReadFullValues(parser, values);
  ReadGenerator(parser, values);
  parser.ExpectEnd();
  if (parser.error)
    return parser.error;
  const std::size_t headerEnd = block.find('\n');
  if (Checksum(lines, block.substr(headerEnd + 1)) != values.checksum) {
    parser.Fail(values.headerLine,
                "the exact-game block's checksum does not match: the file has changed since "
                "it was saved");
    return parser.error;
  }
  PutInPlace(parser, values, content);
  return parser.error;
}

} // namespace kordanth
