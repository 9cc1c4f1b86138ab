/*
 * Copies up to limit bytes of text, keeping printable ASCII and turning every other byte into '?',
 * and adds "..." when the text was cut.
 */
#include "model/shown_text.h"

namespace kordanth {

std::string ShownText(std::string_view text, std::size_t limit) {
  std::string shown;
  for (char c : text.substr(0, limit))
    shown += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > limit)
    shown += "...";
  return shown;
}

} // namespace kordanth
