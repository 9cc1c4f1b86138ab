// Fields of a plain text file in the classic comma-separated input syntax:
// fields end at a comma or a line end, blanks around a field do not count, a
// field in double quotes may hold commas, and numbers are decimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordanth {

struct InputField {
  std::string Text;
  int Line = 1; // line on which the field starts, counted from 1
};

class SequentialInput {
public:
  explicit SequentialInput(std::string_view text);

  // The next field, or nothing once the text is used up.
  std::optional<InputField> Next();

private:
  void SkipBlanks();
  bool AtLineEnd() const;
  void SkipLineEnd();
  std::string ReadQuoted();
  std::string ReadPlain();

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Optional sign, then one or more decimal digits, nothing else.
bool IsDecimalText(std::string_view text);

// The value of a decimal text that fits a 16-bit signed integer; nothing for
// any other text.
std::optional<int> ParseInteger16(std::string_view text);

} // namespace kordanth
