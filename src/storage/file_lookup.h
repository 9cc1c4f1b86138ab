// Whether a chosen file name stands for a file that is there.
#pragma once

#include <string>

namespace kordanth {

// The name, without its folder, of the ordinary file at path; empty when
// there is none (no such file, a folder, a hidden file or a device). The name
// is taken as it is: no pattern is expanded.
std::string LookUpFile(const std::string &path);

} // namespace kordanth
