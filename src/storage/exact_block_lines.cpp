/*
 * Splits the exact-game block into numbered lines of words and hands them to its reader in the
 * order it asks for them. Values are converted on request, and every problem goes through Fail,
 * which keeps only the first message; once one is held, Take returns null and NextIs false.
 */
#include "storage/exact_block_lines.h"

#include "model/sequential_input.h"
#include "model/whole_number.h"
#include "storage/shown_value.h"

namespace kordanth::exact_block {

namespace {

// Runs of IsBlank characters part the words, so leading, trailing or doubled blanks give no empty
// words, and a blank line gives none.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at]))
      ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at]))
      ++at;
    if (at > start)
      words.push_back(line.substr(start, at - start));
  }
  return words;
}

std::vector<BlockLine> SplitLines(std::string_view block, int firstLine) {
  std::vector<BlockLine> lines;
  for (int number = firstLine; !block.empty(); ++number) {
    const std::size_t end = block.find('\n');
    std::string_view line = block.substr(0, end);
    block = end == std::string_view::npos ? std::string_view() : block.substr(end + 1);
    // Dropping a CR before the LF lets CR LF lines split like LF ones.
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back({number, Words(line)});
  }
  return lines;
}

} // namespace

BlockParser::BlockParser(std::string_view block, int firstLine)
    : lines_(SplitLines(block, firstLine)) {}

const BlockLine *BlockParser::Take(std::string_view keyword, int count) {
  if (error)
    return nullptr;
  // There is no line to point at here, so the message names the missing keyword.
  if (next_ == lines_.size()) {
    error =
        "the file ends before the \"" + std::string(keyword) + "\" line of its exact-game block";
    return nullptr;
  }
  const BlockLine &line = lines_[next_];
  if (line.words.empty() || line.words[0] != keyword) {
    Fail(line, "the exact-game block needs its \"" + std::string(keyword) + "\" line here");
    return nullptr;
  }
  const std::size_t values = line.words.size() - 1;
  if (count >= 0 && values != static_cast<std::size_t>(count)) {
    Fail(line, "the \"" + std::string(keyword) + "\" line needs " + std::to_string(count) +
                   " values, not " + std::to_string(values));
    return nullptr;
  }
  // Only a line that passes every check is used up; a refused line stays next.
  ++next_;
  return &line;
}

bool BlockParser::NextIs(std::string_view keyword) const {
  return !error && next_ < lines_.size() && !lines_[next_].words.empty() &&
         lines_[next_].words[0] == keyword;
}

void BlockParser::ExpectEnd() {
  if (!error && next_ < lines_.size())
    Fail(lines_[next_], "the exact-game block has ended before this line");
}

int BlockParser::Number(const BlockLine &line, std::size_t word, int low, int high,
                        const char *what) {
  const std::string_view text = line.words[word];
  const std::optional<int> number = ParseWholeNumber<int>(text);
  if (!number) {
    Refuse(line, text, what, "is not a whole number");
    // Returning low keeps the value within its bounds for callers that read on after a refusal.
    return low;
  }
  const int value = *number;
  if (value < low || value > high) {
    Refuse(line, text, what, "must be " + std::to_string(low) + " to " + std::to_string(high));
    return low;
  }
  return value;
}

bool BlockParser::Truth(const BlockLine &line, std::size_t word, const std::string &what) {
  const std::string_view text = line.words[word];
  if (text != "-1" && text != "0")
    Refuse(line, text, what, "must be -1 (true) or 0 (false)");
  // Any other word reads as false, with the problem recorded.
  return text == "-1";
}

void BlockParser::Refuse(const BlockLine &line, std::string_view text, const std::string &what,
                         const std::string &problem) {
  Fail(line, "\"" + ShownValue(text) + "\", the " + what + ", " + problem);
}

void BlockParser::Fail(const BlockLine &line, const std::string &problem) {
  Fail(line.number, problem);
}

void BlockParser::Fail(int line, const std::string &problem) {
  // Later failures are dropped, so the message points at the first problem found.
  if (!error)
    error = "line " + std::to_string(line) + ": " + problem;
}

} // namespace kordanth::exact_block
