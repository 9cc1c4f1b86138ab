// Text taken from a file, made fit to stand inside a one-line message.
#pragma once

#include <string>
#include <string_view>

namespace kordanth {

// At most limit characters of text, followed by "..." when it was longer;
// anything but printable ASCII (line breaks included) is shown as '?'.
std::string ShownText(std::string_view text, std::size_t limit);

} // namespace kordanth
