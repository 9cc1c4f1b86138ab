// A value of a saved game quoted in a message about it.
#pragma once

#include <string>
#include <string_view>

#include "model/shown_text.h"

namespace kordanth {

// At most 20 characters of the value, anything but printable ASCII shown as '?'.
inline std::string ShownValue(std::string_view text) { return ShownText(text, 20); }

} // namespace kordanth
