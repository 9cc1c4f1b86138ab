#include "storage/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>

namespace kordanth {

namespace {

std::string Failure(const std::string &path, int error) {
  return "Cannot save \"" + path + "\": " + std::strerror(error);
}

// A name next to the target that no other writer of this process or another
// one picks at the same time.
std::string TemporaryPathFor(const std::string &path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path target(path);
  std::string name = "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++);
  return (target.parent_path() / name).string();
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The permissions of the file being replaced, if there is one.
std::optional<mode_t> ExistingMode(const std::string &path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    return info.st_mode & 07777;
  return std::nullopt;
}

} // namespace

std::optional<std::string> ReplaceFileContent(const std::string &path, std::string_view text) {
  if (path.empty())
    return Failure(path, ENOENT);
  const std::string temporary = TemporaryPathFor(path);
  const std::optional<mode_t> keptMode = ExistingMode(path);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0)
    return Failure(path, errno);
  // A replaced file keeps its own permissions; a new one gets the umask's.
  bool ok = WriteAll(fd, text) && (!keptMode || ::fchmod(fd, *keptMode) == 0) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok)
    return std::nullopt;
  ::unlink(temporary.c_str());
  return Failure(path, error);
}

} // namespace kordanth
