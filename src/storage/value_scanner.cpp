/*
 * Cuts a saved-game text into values one at a time, sharing a read position and a running 1-based
 * line count among its methods. Next skips blanks and line breaks, reports a comma at the start of
 * a value as empty, and otherwise takes characters up to a blank, a break or a comma. LineCount
 * and AfterCurrentLine read the count and position that the Next calls leave behind.
 */
#include "storage/value_scanner.h"

#include "model/shown_text.h"

namespace kordanth {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

} // namespace

void ValueScanner::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_]))
    ++pos_;
}

// CR LF, a lone LF and a lone CR each end one line.
void ValueScanner::SkipBlanksAndLineBreaks() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (IsBlank(c)) {
      ++pos_;
    } else if (c == '\r') {
      ++pos_;
      // CR LF is consumed as one break, so it raises the line count only once.
      if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
      ++line_;
    } else if (c == '\n') {
      ++pos_;
      ++line_;
    } else {
      return;
    }
  }
}

std::optional<ScannedValue> ValueScanner::Next() {
  SkipBlanksAndLineBreaks();
  if (pos_ >= text_.size())
    return std::nullopt;
  ScannedValue value;
  value.line = line_;
  // With "1,,2", the first comma belongs to 1, the second gives an empty value, then 2 follows.
  if (text_[pos_] == ',') {
    ++pos_;
    value.empty = true;
    return value;
  }
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsBlank(text_[pos_]) && !IsLineBreak(text_[pos_]) &&
         text_[pos_] != ',') {
    ++pos_;
  }
  value.text = text_.substr(start, pos_ - start);
  // One comma after the value (blanks allowed before it) belongs to it.
  SkipBlanks();
  if (pos_ < text_.size() && text_[pos_] == ',')
    ++pos_;
  return value;
}

int ValueScanner::LineCount() const {
  if (text_.empty())
    return 0;
  // A final break has already moved line_ past the last line: "a\r\n" ends with line_ at 2 but
  // counts 1.
  return IsLineBreak(text_.back()) ? line_ - 1 : line_;
}

FollowingLines ValueScanner::AfterCurrentLine() const {
  std::size_t end = pos_;
  while (end < text_.size() && !IsLineBreak(text_[end]))
    ++end;
  // The value's line ends at its first break; stepping over CR then LF treats CR LF as one.
  if (end < text_.size() && text_[end] == '\r')
    ++end;
  if (end < text_.size() && text_[end] == '\n')
    ++end;
  return {text_.substr(end), line_ + 1};
}

std::string ShownValue(std::string_view text) { return ShownText(text, 20); }

} // namespace kordanth
