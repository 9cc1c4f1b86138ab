// The built simulator run as its users run it, through the shell.
#pragma once

#include <string>

#include "support/temp_dir.h"

namespace kordanth::testing {

struct SimRun {
  int status = -1; // exit status, -1 when it did not exit by itself
  std::string out;
  std::string err;
};

// Runs kordanth-sim with arguments (shell words), its output caught in
// files of scratch.
SimRun RunSimulator(const std::string &arguments, const TempDir &scratch);

// Starts kordanth-sim with arguments and returns its process id at once; its
// output is thrown away.
int StartSimulator(const std::string &arguments);

// The same with standard output and standard error caught in the files out
// and err.
int StartSimulator(const std::string &arguments, const std::string &out, const std::string &err);

// Waits for the process to exit, at most seconds; then kills it. Its exit
// status, or -1 when it did not exit by itself.
int WaitForExit(int pid, int seconds);

} // namespace kordanth::testing
