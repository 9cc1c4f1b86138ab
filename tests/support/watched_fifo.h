// A named pipe put where a file is expected, watched so that a test of code
// that should never open it cannot hang: opening a pipe for reading waits for
// a writer, so while one is watched a thread keeps trying to open it for
// writing without waiting. That succeeds only while someone has it open for
// reading; the watcher then notes it and lets the reader go on (it reads an
// empty file).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace kordanth::testing {

class WatchedFifo {
public:
  explicit WatchedFifo(std::string path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (made_)
      watcher_ = std::thread([this] { Watch(); });
  }
  ~WatchedFifo() {
    stop_ = true;
    if (watcher_.joinable())
      watcher_.join();
    ::unlink(path_.c_str());
  }
  WatchedFifo(const WatchedFifo &) = delete;
  WatchedFifo &operator=(const WatchedFifo &) = delete;

  bool Made() const { return made_; }
  // Whether anyone opened the pipe for reading.
  bool WasOpened() const { return opened_; }

private:
  void Watch() {
    while (!stop_) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        opened_ = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread watcher_;
};

} // namespace kordanth::testing
