// Splits a saved-game text into its values the way the file was always read:
// blanks and line breaks before a value are skipped, and a value ends at a
// blank, a comma or a line break, so any layout of the same values reads alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordanth {

// What follows the line of the last value read, and the number of its first line.
struct FollowingLines {
  std::string_view text;
  int firstLine = 1;
};

struct ScannedValue {
  std::string_view text; // never empty unless empty is true
  int line = 1;          // 1-based line the value stands on
  bool empty = false;    // a comma stood where a value should start
};

class ValueScanner {
public:
  explicit ValueScanner(std::string_view text) : text_(text) {}

  // The next value, or nothing at the end of the text.
  std::optional<ScannedValue> Next();
  // Once Next has found the end: how many lines the text has.
  int LineCount() const;
  // The lines after the one the last value stands on; the rest of that line
  // is passed over.
  FollowingLines AfterCurrentLine() const;

private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;

  void SkipBlanksAndLineBreaks();
  void SkipBlanks();
};

// The value's text made safe for a message: at most 20 characters, anything
// but printable ASCII shown as '?'.
std::string ShownValue(std::string_view text);

} // namespace kordanth
