#include <gtest/gtest.h>

#include <vector>

#include "model/sequential_input.h"

namespace kordanth {
namespace {

std::vector<std::string> Fields(std::string_view text) {
  SequentialInput input(text);
  std::vector<std::string> fields;
  while (auto field = input.Next())
    fields.push_back(field->Text);
  return fields;
}

TEST(SequentialInput, SplitsFieldsAsTheClassicInputStatementDoes) {
  struct Case {
    const char *text;
    std::vector<std::string> fields;
  };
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
  SequentialInput input("a,\"two\nlines\"\r\nb\rc");
  std::vector<int> lines;
  while (auto field = input.Next())
    lines.push_back(field->Line);
  EXPECT_EQ(lines, (std::vector<int>{1, 1, 3, 4}));
}

TEST(SequentialInput, NumbersAreSignedDecimalTextWithinSixteenBits) {
  EXPECT_EQ(ParseInteger16("42"), 42);
  EXPECT_EQ(ParseInteger16("+7"), 7);
  EXPECT_EQ(ParseInteger16("-32768"), -32768);
  EXPECT_EQ(ParseInteger16("32767"), 32767);
  for (const char *text : {"32768", "-32769", "", "-", "+-1", "1e3", "0x10", " 1", "1.0"}) {
    EXPECT_FALSE(ParseInteger16(text)) << text;
  }
  EXPECT_TRUE(IsDecimalText("99999"));
  EXPECT_FALSE(IsDecimalText("9a"));
}

} // namespace
} // namespace kordanth
