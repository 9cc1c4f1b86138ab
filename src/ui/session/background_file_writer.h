// One file written on a thread of its own, so that a click that changes the
// game never waits for the disk (a flushed save takes milliseconds). Only the
// newest content matters: a text still waiting gives way to a newer one, and
// a text the file already holds is not written again.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kordanth {

class BackgroundFileWriter {
public:
  // Why a write failed, or nothing when it succeeded; called on the writing
  // thread after every write.
  using Written = std::function<void(std::optional<std::string> failure)>;

  BackgroundFileWriter(std::string path, Written written);
  // Finishes what was asked last.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter &) = delete;
  BackgroundFileWriter &operator=(const BackgroundFileWriter &) = delete;

  // The file is to hold text, its folder made when missing. A failed write
  // keeps the last good file; the next text tries again.
  void Write(std::string text);
  void Remove();
  // Returns once the file is as last asked.
  void Finish();

private:
  void Run();

  const std::string path_;
  const Written reportWritten_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // What the file is to be: a text, or nothing for no file.
  std::optional<std::string> wanted_;
  bool waiting_ = false;
  bool busy_ = false;
  bool stopping_ = false;
  // Only the writing thread reads and sets it.
  std::optional<std::string> written_;
  std::thread thread_;
};

} // namespace kordanth
