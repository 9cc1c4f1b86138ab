/*
 * Reads the map region grid. LoadRegionGrid reads the whole file, refusing it above 4 MiB, and
 * hands the text to a GridReader. The reader walks the text line by line: header lines set the
 * size or are passed over until the line "grid", then exactly height rows of run-length pairs are
 * expanded into cells, row by row. The result reaches the caller's grid only when every row has
 * been read without fault.
 */
#include "model/map_regions.h"

#include <charconv>
#include <string_view>

#include "model/game_state.h"
#include "model/whole_file.h"

namespace kordanth {

namespace {

// The shipped grid takes under 70 KiB.
constexpr std::uintmax_t kLargestFile = 4 << 20;
// Each side is capped, so the cell count stays at most 4096 × 4096 = 16,777,216 one-byte cells,
// and widths and counts stay well inside int.
constexpr int kLargestSide = 4096;

// from_chars takes an optional leading minus but no plus and no blanks, and the whole word must be
// used, so "12x" and a value beyond int are both refused.
std::optional<int> WholeNumber(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    return std::nullopt;
  return value;
}

// The words of one line, split at blanks.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos)
      break;
    const std::size_t end = line.find_first_of(" \t\r", start);
    words.push_back(line.substr(start, end - start));
    // When no blank follows the word, end is npos and substr runs to the line's end. A CR of a CR
    // LF line end is a blank here, so it never sticks to the last word.
    at = end == std::string_view::npos ? line.size() : end;
  }
  return words;
}

class GridReader {
public:
  GridReader(const std::string &path, std::string_view text) : path_(path), text_(text) {}

  std::optional<std::string> Read(RegionGrid &grid);

private:
  std::optional<std::string_view> NextLine();
  std::optional<std::string> ReadSize(const std::vector<std::string_view> &words,
                                      RegionGrid &grid) const;
  std::optional<std::string> ReadRow(int row, RegionGrid &grid);
  std::string Problem(const std::string &what) const { return path_ + ": " + what; }

  std::string path_;
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The last line is returned even without a closing newline, and text ending in '\n' yields no
// extra empty line, because pos_ then equals the size.
std::optional<std::string_view> GridReader::NextLine() {
  if (pos_ >= text_.size())
    return std::nullopt;
  const std::size_t end = text_.find('\n', pos_);
  const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
  const std::string_view line = text_.substr(pos_, stop - pos_);
  pos_ = stop + 1;
  return line;
}

std::optional<std::string> GridReader::ReadSize(const std::vector<std::string_view> &words,
                                                RegionGrid &grid) const {
  // The line must be exactly "size", a width and a height; any other word count gives the same
  // error as a bad number.
  const std::optional<int> width = words.size() == 3 ? WholeNumber(words[1]) : std::nullopt;
  const std::optional<int> height = words.size() == 3 ? WholeNumber(words[2]) : std::nullopt;
  if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide ||
      *height > kLargestSide) {
    return Problem("the size line must give a width and a height of 1 to 4096");
  }
  grid.width = *width;
  grid.height = *height;
  return std::nullopt;
}

std::optional<std::string> GridReader::ReadRow(int row, RegionGrid &grid) {
  const std::string where = "row " + std::to_string(row + 1) + ": ";
  const std::optional<std::string_view> line = NextLine();
  if (!line)
    return Problem(where + "missing; the grid ends early");
  const std::vector<std::string_view> words = Words(*line);
  // Words pair up as value then count, so an odd number of words leaves a value without its count;
  // an empty row gives no words and fails the width check below.
  if (words.size() % 2 != 0)
    return Problem(where + "a value without its count");
  int filled = 0;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::optional<int> value = WholeNumber(words[i]);
    const std::optional<int> count = WholeNumber(words[i + 1]);
    // -1 stands for sea and 0..41 for a country, which all fit the int8 cells. A bad word is
    // quoted only up to its first 12 characters.
    if (!value || *value < -1 || *value >= kCountries)
      return Problem(where + "\"" + std::string(words[i].substr(0, 12)) + "\" is no country");
    // The count is capped by the width still unfilled, so a row never overruns. With width 912 and
    // 900 cells filled, a count of 13 is refused.
    if (!count || *count < 1 || *count > grid.width - filled)
      return Problem(where + "the runs do not add up to the width");
    grid.cells.insert(grid.cells.end(), static_cast<std::size_t>(*count),
                      static_cast<std::int8_t>(*value));
    filled += *count;
  }
  // This catches runs that stop short of the width.
  if (filled != grid.width)
    return Problem(where + "the runs do not add up to the width");
  return std::nullopt;
}

std::optional<std::string> GridReader::Read(RegionGrid &grid) {
  for (std::optional<std::string_view> line = NextLine(); line; line = NextLine()) {
    const std::vector<std::string_view> words = Words(*line);
    // Rows are read straight from the lines after "grid", so neither comments nor empty lines may
    // stand among them.
    if (words.size() == 1 && words[0] == "grid") {
      // A width of 0 means no valid size line has come yet, since ReadSize only stores sizes of at
      // least 1.
      if (grid.width == 0)
        return Problem("the grid comes before its size line");
      grid.cells.reserve(static_cast<std::size_t>(grid.width) *
                         static_cast<std::size_t>(grid.height));
      for (int row = 0; row < grid.height; ++row) {
        if (auto error = ReadRow(row, grid))
          return error;
      }
      return std::nullopt;
    }
    // Every other header line is passed over, and a later size line replaces an earlier one.
    if (!words.empty() && words[0] == "size") {
      if (auto error = ReadSize(words, grid))
        return error;
    }
  }
  return Problem("no grid line");
}

} // namespace

std::optional<std::string> LoadRegionGrid(const std::string &path, RegionGrid &grid) {
  std::string text;
  if (auto error = ReadWholeFile(path, kLargestFile, "4 MiB", "map region grid", text))
    return error;
  // Reading into a fresh grid keeps the caller's grid untouched when the file fails.
  RegionGrid read;
  if (auto error = GridReader(path, text).Read(read))
    return error;
  grid = std::move(read);
  return std::nullopt;
}

} // namespace kordanth
