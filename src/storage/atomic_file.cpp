#include "storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>

#include "storage/save_target.h"

namespace kordanth {

namespace {

namespace fs = std::filesystem;

std::string FolderOf(const std::string &file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Named temporaries are ".NAME.tmpPID-N" next to the target, so that no other
// writer of this process or another one picks the same name at the same time.
std::string TemporaryPrefix(const std::string &file) {
  return "." + fs::path(file).filename().string() + ".tmp";
}

std::string TemporaryPathFor(const std::string &file) {
  static std::atomic<unsigned> counter{0};
  const std::string name =
      TemporaryPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return (fs::path(FolderOf(file)) / name).string();
}

// The process that made a temporary of ours, from the rest of its name after
// the prefix ("PID-N"); nothing for a name we did not make.
std::optional<pid_t> MakerOf(std::string_view rest) {
  pid_t pid = 0;
  const char *end = rest.data() + rest.size();
  auto [stop, error] = std::from_chars(rest.data(), end, pid);
  if (error != std::errc() || pid <= 0 || stop == end || *stop != '-')
    return std::nullopt;
  unsigned counter = 0;
  auto [last, counterError] = std::from_chars(stop + 1, end, counter);
  if (counterError != std::errc() || last != end)
    return std::nullopt;
  return pid;
}

// Temporaries of this target left by saves that were killed before they
// could clean up: their process is gone. Those of running saves stay.
void RemoveStaleTemporaries(const std::string &file) {
  const std::string prefix = TemporaryPrefix(file);
  std::error_code error;
  for (const fs::directory_entry &entry : fs::directory_iterator(FolderOf(file), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix))
      continue;
    const std::optional<pid_t> maker = MakerOf(std::string_view(name).substr(prefix.size()));
    if (maker && ::kill(*maker, 0) != 0 && errno == ESRCH)
      ::unlink(entry.path().c_str());
  }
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

// A file being written: unnamed (it vanishes with the process until it is
// linked into the folder) where the file system offers that, else named.
struct Temporary {
  int fd = -1;
  std::string path; // empty while unnamed
};

// Tries fresh names while the one picked is taken, as it is when a save of
// an earlier process with the same id left its temporary behind.
template <class Attempt>
bool WithFreeName(std::string &path, const std::string &file, Attempt attempt) {
  for (int tries = 0; tries < 100; ++tries) {
    path = TemporaryPathFor(file);
    if (attempt(path))
      return true;
    if (errno != EEXIST)
      break;
  }
  path.clear();
  return false;
}

// errno is set when the result holds no descriptor.
Temporary OpenTemporary(const std::string &file) {
  Temporary temporary;
  temporary.fd = ::open(FolderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (temporary.fd >= 0)
    return temporary;
  WithFreeName(temporary.path, file, [&](const std::string &path) {
    temporary.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return temporary.fd >= 0;
  });
  return temporary;
}

// Gives an unnamed temporary its name, the last step before the rename.
bool Name(Temporary &temporary, const std::string &file) {
  if (!temporary.path.empty())
    return true;
  const std::string self = "/proc/self/fd/" + std::to_string(temporary.fd);
  return WithFreeName(temporary.path, file, [&](const std::string &path) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

void SyncFolder(const std::string &file) {
  const int folder = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    return;
  ::fsync(folder);
  ::close(folder);
}

// The content written, flushed and renamed over target.file; errno is set on
// failure.
bool WriteAndRename(const SaveTarget &target, std::string_view text, FileReaders readers) {
  Temporary temporary = OpenTemporary(target.file);
  if (temporary.fd < 0)
    return false;
  // A replaced file keeps its own permissions, a new one gets the umask's,
  // unless only the owner may read it.
  const std::optional<mode_t> mode = readers == FileReaders::OwnerOnly
                                         ? std::optional<mode_t>(S_IRUSR | S_IWUSR)
                                         : target.existingMode;
  bool ok = (!mode || ::fchmod(temporary.fd, *mode) == 0) && WriteAll(temporary.fd, text) &&
            ::fsync(temporary.fd) == 0 && Name(temporary, target.file);
  int error = errno;
  if (::close(temporary.fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.path.c_str(), target.file.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok && !temporary.path.empty())
    ::unlink(temporary.path.c_str());
  errno = error;
  return ok;
}

} // namespace

std::optional<std::string> ReplaceFileContent(const std::string &path, std::string_view text,
                                              FileReaders readers) {
  auto resolved = ResolveSaveTarget(path);
  if (auto *refusal = std::get_if<std::string>(&resolved))
    return *refusal;
  const SaveTarget &target = std::get<SaveTarget>(resolved);
  RemoveStaleTemporaries(target.file);
  if (!WriteAndRename(target, text, readers))
    return SaveFailure(path, errno);
  SyncFolder(target.file);
  return std::nullopt;
}

std::optional<std::string> CheckReplaceable(const std::string &path) {
  auto resolved = ResolveSaveTarget(path);
  if (auto *refusal = std::get_if<std::string>(&resolved))
    return *refusal;
  Temporary probe = OpenTemporary(std::get<SaveTarget>(resolved).file);
  if (probe.fd < 0)
    return SaveFailure(path, errno);
  ::close(probe.fd);
  if (!probe.path.empty())
    ::unlink(probe.path.c_str());
  return std::nullopt;
}

} // namespace kordanth
