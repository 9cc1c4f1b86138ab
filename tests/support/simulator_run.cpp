/*
 * Runs the built simulator through /bin/sh with its output sent to files. RunSimulator blocks in
 * std::system until the run ends. StartSimulator forks and returns the child's pid at once, and
 * WaitForExit then polls that pid.
 */
#include "support/simulator_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace kordanth::testing {

namespace {

// The quotes keep a build path with spaces as one shell word, and the trailing space separates it
// from the arguments.
const std::string kSimulator = "'" KORDANTH_BUILD_DIR "/kordanth-sim' ";

} // namespace

SimRun RunSimulator(const std::string &arguments, const TempDir &scratch) {
  const std::string out = scratch.File("out");
  const std::string err = scratch.File("err");
  const std::string command = kSimulator + arguments + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  // A run ended by a signal gives -1.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWholeFile(out), ReadWholeFile(err)};
}

int StartSimulator(const std::string &arguments) {
  return StartSimulator(arguments, "/dev/null", "/dev/null");
}

int StartSimulator(const std::string &arguments, const std::string &out, const std::string &err) {
  // With exec, the shell is replaced by the simulator, so the returned pid is the simulator's and
  // the kill in WaitForExit reaches it.
  const std::string command = "exec " + kSimulator + arguments + " >'" + out + "' 2>'" + err + "'";
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char *>(nullptr));
    ::_exit(127);
  }
  return child;
}

int WaitForExit(int pid, int seconds) {
  int raw = 0;
  // This polls every 100 ms, so 3 seconds means 30 polls. After the last one it kills the process
  // and reaps it so no zombie stays.
  for (int tenths = 0; tenths < seconds * 10; ++tenths) {
    if (::waitpid(pid, &raw, WNOHANG) == pid)
      return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ::usleep(100'000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &raw, 0);
  return -1;
}

} // namespace kordanth::testing
