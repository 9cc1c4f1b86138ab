// The text of the About box: title, credit, description and version.
#pragma once

#include <string>

namespace kordanth {

// "Version 0.8.9", from the version the build gives the program.
std::string VersionLine();

// Six lines separated by lone carriage returns.
std::string AboutText();

} // namespace kordanth
