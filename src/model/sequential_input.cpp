#include "model/sequential_input.h"

#include <charconv>
#include <cstdint>

namespace kordanth {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

} // namespace

SequentialInput::SequentialInput(std::string_view text) : text_(WithoutByteOrderMark(text)) {}

void SequentialInput::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_]))
    ++pos_;
}

bool SequentialInput::AtLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
}

void SequentialInput::SkipLineEnd() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
    ++pos_;
  ++pos_;
  ++line_;
}

std::optional<InputField> SequentialInput::Next() {
  // Empty lines, and the line end that follows a comma, separate nothing.
  SkipBlanks();
  while (AtLineEnd()) {
    SkipLineEnd();
    SkipBlanks();
  }
  if (pos_ >= text_.size())
    return std::nullopt;

  InputField field;
  field.Line = line_;
  field.Text = text_[pos_] == '"' ? ReadQuoted() : ReadPlain();
  if (pos_ < text_.size() && text_[pos_] == ',')
    ++pos_;
  return field;
}

std::string SequentialInput::ReadQuoted() {
  ++pos_; // opening quote
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '"') {
    if (text_[pos_] == '\n')
      ++line_;
    ++pos_;
  }
  std::string text(text_.substr(start, pos_ - start));
  if (pos_ < text_.size())
    ++pos_; // closing quote
  // Whatever stands between the closing quote and the separator is dropped.
  while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd())
    ++pos_;
  return text;
}

std::string SequentialInput::ReadPlain() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd())
    ++pos_;
  std::size_t end = pos_;
  while (end > start && IsBlank(text_[end - 1]))
    --end;
  return std::string(text_.substr(start, end - start));
}

bool IsDecimalText(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-'))
    text.remove_prefix(1);
  if (text.empty())
    return false;
  for (char c : text) {
    if (c < '0' || c > '9')
      return false;
  }
  return true;
}

std::optional<int> ParseInteger16(std::string_view text) {
  if (!IsDecimalText(text))
    return std::nullopt;
  if (text.starts_with('+'))
    text.remove_prefix(1);
  std::int16_t value = 0;
  const char *end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

} // namespace kordanth
