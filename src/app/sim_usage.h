// What kordanth-sim says of itself: the summary --help prints, every option
// with its value and meaning, and the --version line.
#pragma once

#include <string>

namespace kordanth {

std::string SimUsage();
// "kordanth-sim 0.8.9" and a line feed.
std::string SimVersion();

} // namespace kordanth
