/*
 * Lowers the soft file-size limit and ignores SIGXFSZ for the object's life; the destructor puts
 * back the saved limit and the old handler.
 */
#include "support/file_size_limit.h"

#include <stdexcept>

namespace kordanth::testing {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0)
    throw std::runtime_error("getrlimit failed");
  rlimit small = saved_;
  small.rlim_cur = bytes;
  // The signal is ignored before the limit drops, so the first write past it fails instead of
  // stopping the process.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
    throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, oldHandler_);
}

} // namespace kordanth::testing
