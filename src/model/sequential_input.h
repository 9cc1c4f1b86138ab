// The fields of a plain text file, in one of the two layouts our files use.
// In both, blanks and line ends before a field are passed over, a field ends
// at a comma or a line end, one comma after a field (blanks may stand before
// it) belongs to that field, and a comma where a field should start gives an
// empty field. CR LF, a lone LF and a lone CR each end one line.
#pragma once

#include <optional>
#include <string_view>

namespace kordanth {

enum class FieldSyntax {
  // The classic comma-separated input syntax of the map database: blanks
  // inside a field belong to it, those around it do not, a field in double
  // quotes may hold commas and line ends, and a byte order mark at the start
  // is passed over.
  Quoted,
  // The saved game's, where a blank ends a field too, so any layout of the
  // same values reads alike; quotes and a byte order mark are plain text.
  BlankSeparated,
};

struct InputField {
  std::string_view Text; // empty only for a comma where a field should start
  // The field as it stands between its separators: with the blanks around it
  // and, in the quoted syntax, its quotes.
  std::string_view Written;
  int Line = 1; // line on which the field starts, counted from 1
};

// What follows the line of the last field read, and the number of its first line.
struct FollowingLines {
  std::string_view text;
  int firstLine = 1;
};

// The text must outlive the fields read from it.
class SequentialInput {
public:
  SequentialInput(std::string_view text, FieldSyntax syntax);

  // The next field, or nothing once the text is used up.
  std::optional<InputField> Next();
  // Once Next has found the end: how many lines the text has.
  int LineCount() const;
  // The lines after the one the last field stands on; the rest of that line
  // is passed over.
  FollowingLines AfterCurrentLine() const;

private:
  void SkipBlanks();
  bool AtLineEnd() const;
  bool AtFieldEnd() const;
  void SkipLineEnd();
  std::string_view ReadQuoted();
  std::string_view ReadPlain();

  std::string_view text_;
  FieldSyntax syntax_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// A space or a tab.
bool IsBlank(char c);

} // namespace kordanth
