// While it lives, writing a file fails once it would grow past the given
// size, as when the disk fills up; the signal that would otherwise stop the
// process is ignored meanwhile. Root is held to the limit too, unlike to
// file permissions.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kordanth::testing {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

} // namespace kordanth::testing
