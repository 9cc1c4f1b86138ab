/*
 * Tests SequentialInput, which hands out one field per Next call until Next returns an empty
 * optional. Each field carries its Text, the Line it starts on, and the bytes Written between its
 * separators. Quoted syntax separates on commas and line ends, keeps inner blanks and reads
 * quotes. BlankSeparated also splits on blanks and keeps quotes and a byte order mark as text.
 * After some fields have been read, AfterCurrentLine gives the text from the next line on with
 * that line's number, and LineCount counts the lines read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/sequential_input.h"

namespace kordanth {
namespace {

// Collects only each field's Text until the input runs out.
std::vector<std::string> Fields(std::string_view text, FieldSyntax syntax = FieldSyntax::Quoted) {
  SequentialInput input(text, syntax);
  std::vector<std::string> fields;
  while (auto field = input.Next())
    fields.emplace_back(field->Text);
  return fields;
}

TEST(SequentialInput, SplitsFieldsAsTheClassicInputStatementDoes) {
  struct Case {
    const char *text;
    std::vector<std::string> fields;
  };
  // Several rules show here. Text after a closing quote up to the comma is dropped. An unclosed
  // quote runs to the end, line breaks included. A comma at the end of a line adds no empty field,
  // but ",," does. A leading UTF-8 byte order mark is skipped.
  const std::vector<Case> cases = {
      {"1,2\n3", {"1", "2", "3"}},
      {"  a b ,  c\t\r\nd", {"a b", "c", "d"}},
      {"\"x, y\",\" z \"\n", {"x, y", " z "}},
      {"\"quoted\" trailing,next", {"quoted", "next"}},
      {"1,\n2\n\n\r\n3,", {"1", "2", "3"}},
      {"a,,b", {"a", "", "b"}},
      {"\"never closed, at all\n5", {"never closed, at all\n5"}},
      {"\xEF\xBB\xBF"
       "7,8",
       {"7", "8"}},
      {"", {}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Fields(c.text), c.fields) << c.text;
  }
}

TEST(SequentialInput, FieldsKnowTheLineTheyStartOn) {
  SequentialInput input("a,\"two\nlines\"\r\nb\rc", FieldSyntax::Quoted);
  std::vector<int> lines;
  while (auto field = input.Next())
    lines.push_back(field->Line);
  EXPECT_EQ(lines, (std::vector<int>{1, 1, 3, 4}));
}

// The map database's numbers must stand alone between their separators.
TEST(SequentialInput, FieldsKnowHowTheyWereWrittenBetweenTheirSeparators) {
  // Written keeps blanks, tabs and quotes but not the line-end bytes: "  4\t\r\n" gives "  4\t". A
  // blank alone between "5," and the line end adds no field.
  SequentialInput input(" 1 ,\"2\" ,+3,\n  4\t\r\n5, \n6,,\"a, b\" c", FieldSyntax::Quoted);
  std::vector<std::string> written;
  while (auto field = input.Next())
    written.emplace_back(field->Written);
  EXPECT_EQ(written,
            (std::vector<std::string>{" 1 ", "\"2\" ", "+3", "  4\t", "5", "6", "", "\"a, b\" c"}));
}

// The map database and the saved game split their fields alike except where
// blanks, quotes and a byte order mark are concerned.
TEST(SequentialInput, TheTwoSyntaxesDifferOnlyInBlanksQuotesAndByteOrderMark) {
  struct Case {
    const char *text;
    std::vector<std::string> quoted;
    std::vector<std::string> blankSeparated;
  };
  const std::vector<Case> cases = {
      {"a b,c", {"a b", "c"}, {"a", "b", "c"}},
      {"1\t2\n3", {"1\t2", "3"}, {"1", "2", "3"}},
      {"\"5\",6", {"5", "6"}, {"\"5\"", "6"}},
      {"\"x, y\" z", {"x, y"}, {"\"x", "y\"", "z"}},
      {"\"two\nlines\"", {"two\nlines"}, {"\"two", "lines\""}},
      {"\xEF\xBB\xBF"
       "7,8",
       {"7", "8"},
       {"\xEF\xBB\xBF"
        "7",
        "8"}},
      // Alike in both.
      {"1 ,2", {"1", "2"}, {"1", "2"}},
      {"1,,2", {"1", "", "2"}, {"1", "", "2"}},
      {"1, ,2", {"1", "", "2"}, {"1", "", "2"}},
      {" ,2", {"", "2"}, {"", "2"}},
      {"1,\n,2", {"1", "", "2"}, {"1", "", "2"}},
      {"1,\r\n2,", {"1", "2"}, {"1", "2"}},
      {"\r\n\n-5\r+3\t", {"-5", "+3"}, {"-5", "+3"}},
      {"  \t\r\n", {}, {}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Fields(c.text, FieldSyntax::Quoted), c.quoted) << c.text;
    EXPECT_EQ(Fields(c.text, FieldSyntax::BlankSeparated), c.blankSeparated) << c.text;
  }
}

// The saved game's reader finds the exact-game block on the line after the
// last value, and tells how many lines a file that ended too soon had.
TEST(SequentialInput, KnowsTheLinesAfterTheLastFieldAndHowManyThereAre) {
  struct Case {
    const char *text;
    int fieldsRead;
    const char *following;
    int firstFollowing;
  };
  // The rest starts on the line after the one holding the last field read. Trailing "junk" on that
  // line is skipped. When nothing follows, the text is empty and the line number is one past the
  // last line.
  const std::vector<Case> cases = {
      {"1 2\r\n3\r\nrest\r\n", 2, "3\r\nrest\r\n", 2},
      {"1 2, junk\nrest", 2, "rest", 2},
      {"1\r2\rrest", 2, "rest", 3},
      {"1", 1, "", 2},
  };
  for (const Case &c : cases) {
    SequentialInput input(c.text, FieldSyntax::BlankSeparated);
    for (int i = 0; i < c.fieldsRead; ++i)
      ASSERT_TRUE(input.Next()) << c.text;
    const FollowingLines rest = input.AfterCurrentLine();
    EXPECT_EQ(rest.text, c.following) << c.text;
    EXPECT_EQ(rest.firstLine, c.firstFollowing) << c.text;
  }
  // A final line end adds no line, a blank line counts, and a lone "\r" is a break. So "1\r\n\r\n"
  // has 2 lines and "\n\n3 4" has 3.
  const std::pair<const char *, int> counts[] = {{"", 0},          {"1", 1},    {"1\n", 1},
                                                 {"1\r\n\r\n", 2}, {"1\r2", 2}, {"\n\n3 4", 3}};
  for (const auto &[text, lines] : counts) {
    SequentialInput input(text, FieldSyntax::BlankSeparated);
    while (input.Next()) {
    }
    EXPECT_EQ(input.LineCount(), lines) << text;
  }
}

} // namespace
} // namespace kordanth
