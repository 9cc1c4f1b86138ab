#include "net/plain_text.h"

#include <array>
#include <utility>
#include <vector>

namespace kordanth {

namespace {

using Range = std::pair<char32_t, char32_t>;

// Characters that end or break a line, C0 and C1 controls among them.
constexpr std::array<Range, 3> kControls{{{0x0000, 0x001F}, {0x007F, 0x009F}, {0x2028, 0x2029}}};

// Characters that change the direction in which the text around them is shown.
constexpr std::array<Range, 5> kDirectionMarks{
    {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}, {0x206A, 0x206F}}};

// Format characters besides the direction marks: shown as nothing at all,
// so a name holding them looks like another.
constexpr std::array<Range, 16> kOtherFormats{{{0x00AD, 0x00AD},
                                               {0x0600, 0x0605},
                                               {0x06DD, 0x06DD},
                                               {0x070F, 0x070F},
                                               {0x0890, 0x0891},
                                               {0x08E2, 0x08E2},
                                               {0x180E, 0x180E},
                                               {0x200B, 0x200D},
                                               {0x2060, 0x2065},
                                               {0xFEFF, 0xFEFF},
                                               {0xFFF9, 0xFFFB},
                                               {0x110BD, 0x110BD},
                                               {0x110CD, 0x110CD},
                                               {0x13430, 0x1343F},
                                               {0x1BCA0, 0x1BCA3},
                                               {0xE0001, 0xE007F}}};

// Blanks that may not begin or end a name.
constexpr std::array<Range, 7> kBlanks{{{0x0020, 0x0020},
                                        {0x00A0, 0x00A0},
                                        {0x1680, 0x1680},
                                        {0x2000, 0x200A},
                                        {0x202F, 0x202F},
                                        {0x205F, 0x205F},
                                        {0x3000, 0x3000}}};

template <std::size_t N> bool In(const std::array<Range, N> &ranges, char32_t c) {
  for (const auto &[first, last] : ranges) {
    if (c >= first && c <= last)
      return true;
  }
  return false;
}

// The characters of text, or nothing when it is not valid UTF-8 (overlong
// forms, surrogates and values past U+10FFFF included).
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      c = lead & 0x1F;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      c = lead & 0x0F;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      c = lead & 0x07;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (text.size() - at < length)
      return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80)
        return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      return std::nullopt;
    characters.push_back(c);
    at += length;
  }
  return characters;
}

// The two kinds of typed line: a name is strict, a chat line lets its
// speaker keep blanks at its ends and the joiners some scripts need.
enum class LineKind { Name, Chat };

std::optional<std::string> LineProblem(std::string_view text, LineKind kind) {
  const bool name = kind == LineKind::Name;
  const std::string what = name ? "a name" : "a chat line";
  const std::size_t most = name ? kMaxNameCharacters : kMaxChatCharacters;
  const auto characters = Decode(text);
  if (!characters)
    return what + " is not valid UTF-8";
  if (characters->empty() || characters->size() > most) {
    return what + " must be 1 to " + std::to_string(most) + " characters, not " +
           std::to_string(characters->size());
  }
  bool blank = true;
  for (char32_t c : *characters) {
    if (In(kControls, c))
      return what + " holds a control character";
    if (In(kDirectionMarks, c) || (name && In(kOtherFormats, c)))
      return what + " holds an invisible format character";
    blank = blank && In(kBlanks, c);
  }
  if (blank)
    return what + " holds only blanks";
  if (name && (In(kBlanks, characters->front()) || In(kBlanks, characters->back())))
    return what + " begins or ends with a blank";
  return std::nullopt;
}

} // namespace

std::optional<std::string> NameProblem(std::string_view text) {
  return LineProblem(text, LineKind::Name);
}

std::optional<std::string> ChatProblem(std::string_view text) {
  return LineProblem(text, LineKind::Chat);
}

std::optional<std::string> NormalPlayerName(std::string_view typed) {
  const auto characters = Decode(typed);
  if (!characters)
    return std::nullopt;
  // Blanks are trimmed by the bytes they take.
  std::size_t begin = 0;
  std::size_t end = typed.size();
  auto width = [](char32_t c) -> std::size_t {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  };
  std::size_t first = 0;
  std::size_t last = characters->size();
  while (first < last && In(kBlanks, (*characters)[first]))
    begin += width((*characters)[first++]);
  while (last > first && In(kBlanks, (*characters)[last - 1]))
    end -= width((*characters)[--last]);
  std::string name(typed.substr(begin, end - begin));
  if (NameProblem(name))
    return std::nullopt;
  return name;
}

} // namespace kordanth
