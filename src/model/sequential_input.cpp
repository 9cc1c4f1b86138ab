/*
 * Splits text into fields with a cursor over a string_view that the caller must keep alive. Next
 * passes over blanks and line ends while counting lines, reads one quoted or plain field, records
 * how it was written, and eats one trailing comma. LineCount and AfterCurrentLine read the cursor
 * and line count that Next leaves behind.
 */
#include "model/sequential_input.h"

namespace kordanth {

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

} // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

SequentialInput::SequentialInput(std::string_view text, FieldSyntax syntax)
    : text_(syntax == FieldSyntax::Quoted ? WithoutByteOrderMark(text) : text), syntax_(syntax) {}

void SequentialInput::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_]))
    ++pos_;
}

bool SequentialInput::AtLineEnd() const { return pos_ < text_.size() && IsLineBreak(text_[pos_]); }

bool SequentialInput::AtFieldEnd() const {
  if (pos_ >= text_.size() || text_[pos_] == ',' || AtLineEnd())
    return true;
  return syntax_ == FieldSyntax::BlankSeparated && IsBlank(text_[pos_]);
}

// The caller must stand on a line break. A CR LF pair advances one line, as does a lone CR or a
// lone LF.
void SequentialInput::SkipLineEnd() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
    ++pos_;
  ++pos_;
  ++line_;
}

std::optional<InputField> SequentialInput::Next() {
  // Empty lines, and the line end that follows a comma, separate nothing.
  std::size_t written = pos_;
  SkipBlanks();
  while (AtLineEnd()) {
    SkipLineEnd();
    // Written restarts after each line end, so it covers only the field's own line and not the
    // empty lines before it.
    written = pos_;
    SkipBlanks();
  }
  if (pos_ >= text_.size())
    return std::nullopt;

  InputField field;
  field.Line = line_;
  const bool quoted = syntax_ == FieldSyntax::Quoted && text_[pos_] == '"';
  field.Text = quoted ? ReadQuoted() : ReadPlain();
  SkipBlanks();
  field.Written = text_.substr(written, pos_ - written);
  // Only one comma is eaten, so "a,,b" reads as "a", an empty field, then "b".
  if (pos_ < text_.size() && text_[pos_] == ',')
    ++pos_;
  return field;
}

std::string_view SequentialInput::ReadQuoted() {
  ++pos_; // opening quote
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '"') {
    // A line end inside the quotes still advances the line count, so the fields that follow report
    // the right line.
    if (text_[pos_] == '\n')
      ++line_;
    ++pos_;
  }
  const std::string_view text = text_.substr(start, pos_ - start);
  // An unclosed quote runs the field to the end of the text.
  if (pos_ < text_.size())
    ++pos_; // closing quote
  // Whatever stands between the closing quote and the separator is dropped.
  while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd())
    ++pos_;
  return text;
}

std::string_view SequentialInput::ReadPlain() {
  const std::size_t start = pos_;
  while (!AtFieldEnd())
    ++pos_;
  std::size_t end = pos_;
  // Leading blanks were passed over in Next, so " ab c ," reads as "ab c".
  while (end > start && IsBlank(text_[end - 1]))
    --end;
  return text_.substr(start, end - start);
}

int SequentialInput::LineCount() const {
  if (text_.empty())
    return 0;
  // A final line break does not begin a counted line: after reading "a\nb\n" to its end, line_ is
  // 3 and the count is 2.
  return IsLineBreak(text_.back()) ? line_ - 1 : line_;
}

FollowingLines SequentialInput::AfterCurrentLine() const {
  std::size_t end = pos_;
  while (end < text_.size() && !IsLineBreak(text_[end]))
    ++end;
  if (end < text_.size() && text_[end] == '\r')
    ++end;
  if (end < text_.size() && text_[end] == '\n')
    ++end;
  return {text_.substr(end), line_ + 1};
}

} // namespace kordanth
