/*
 * Checks that AboutText gives six lines split by carriage returns only, with the title first, the
 * build version last, and two non-empty lines each followed by a blank one.
 */
#include "model/about_text.h"

#include <gtest/gtest.h>

namespace kordanth {
namespace {

TEST(AboutText, SixLinesEndingWithTheVersionOfTheBuild) {
  const std::string text = AboutText();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // The text after the last '\r' becomes the final line.
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Kordanth");
  EXPECT_FALSE(lines[1].empty());
  EXPECT_EQ(lines[2], "");
  EXPECT_FALSE(lines[3].empty());
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "Version 0.8.9");
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

} // namespace
} // namespace kordanth
