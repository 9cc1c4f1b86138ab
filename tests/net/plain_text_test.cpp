// Typed names: trimmed of blanks of any script at their ends, and refused
// when what is left is not a name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/plain_text.h"

namespace {

using namespace kordanth;

TEST(PlainText, TypedNamesAreTrimmedOrRefused) {
  struct Case {
    std::string typed;
    std::optional<std::string> name;
  };
  const std::vector<Case> cases{
      {"Anna", "Anna"},
      {"  Anna  ", "Anna"},
      {"\u00a0Zo\u00eb\u3000", "Zo\u00eb"},
      {"\u2003 Anna Lena \u202f", "Anna Lena"},
      {std::string(24, 'x') + "   ", std::string(24, 'x')},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {std::string(25, 'x'), std::nullopt},
      {" An\tna ", std::nullopt},
      {"Anna\u200b", std::nullopt},
      {"Anna \xc3", std::nullopt},
  };
  for (const Case &c : cases)
    EXPECT_EQ(NormalPlayerName(c.typed), c.name) << c.typed;
}

} // namespace
