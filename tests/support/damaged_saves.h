// Saved-game files spoiled in the ways a real file gets spoiled, each with a
// piece of the refusal it must give.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kordanth::testing {

struct DamagedSave {
  std::string name;     // a test name
  std::string expected; // part of the refusal's description
};

// The damaged files, written into dir from the text of a good file.
std::vector<DamagedSave> DamagedSaves();
// Puts the damaged file named name into dir and returns its path.
std::string WriteDamagedSave(const TempDir &dir, const std::string &name, const std::string &good);

// The first n lines of text (lines ended by CR LF).
std::string FirstLines(const std::string &text, int n);
// Line number line (1-based) of text, without its CR LF.
std::string LineAt(const std::string &text, int line);
// text with its line number line (1-based) replaced by content.
std::string WithLine(const std::string &text, int line, const std::string &content);

} // namespace kordanth::testing
