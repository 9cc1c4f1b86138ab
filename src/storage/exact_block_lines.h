// The lines of the exact-game block as its reader takes them: each a keyword
// and its values, in a fixed order, and the first problem described with the
// number of its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kordanth::exact_block {

struct BlockLine {
  int number = 0;                      // in the whole file
  std::vector<std::string_view> words; // the keyword first
};

class BlockParser {
public:
  // block starts on line firstLine of the file.
  BlockParser(std::string_view block, int firstLine);

  // The first problem found; every call after it does nothing.
  std::optional<std::string> error;

  // The next line, which must start with keyword and hold count values after
  // it (any number when count is negative).
  const BlockLine *Take(std::string_view keyword, int count);
  bool NextIs(std::string_view keyword) const;
  // No line may follow the last one taken.
  void ExpectEnd();

  // Value word of line, a whole number from low to high (low when it is not).
  int Number(const BlockLine &line, std::size_t word, int low, int high, const char *what);
  // Value word of line, -1 (true) or 0 (false).
  bool Truth(const BlockLine &line, std::size_t word, const std::string &what);

  void Refuse(const BlockLine &line, std::string_view text, const std::string &what,
              const std::string &problem);
  void Fail(const BlockLine &line, const std::string &problem);
  void Fail(int line, const std::string &problem);

private:
  std::vector<BlockLine> lines_;
  std::size_t next_ = 0;
};

} // namespace kordanth::exact_block
