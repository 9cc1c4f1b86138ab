#include "ui/session/background_file_writer.h"

#include <filesystem>
#include <system_error>

#include "storage/atomic_file.h"

namespace kordanth {

BackgroundFileWriter::BackgroundFileWriter(std::string path, Written written)
    : path_(std::move(path)), reportWritten_(std::move(written)), thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundFileWriter::Write(std::string text) {
  {
    const std::lock_guard lock(mutex_);
    wanted_ = std::move(text);
    waiting_ = true;
  }
  changed_.notify_all();
}

void BackgroundFileWriter::Remove() {
  {
    const std::lock_guard lock(mutex_);
    wanted_.reset();
    waiting_ = true;
  }
  changed_.notify_all();
}

void BackgroundFileWriter::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_)
      return;
    std::optional<std::string> wanted = std::move(wanted_);
    waiting_ = false;
    busy_ = true;
    lock.unlock();
    std::error_code ignored;
    if (!wanted) {
      std::filesystem::remove(path_, ignored);
      written_.reset();
    } else if (wanted != written_) {
      std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
      std::optional<std::string> failure = ReplaceFileContent(path_, *wanted);
      if (!failure)
        written_ = std::move(wanted);
      reportWritten_(std::move(failure));
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

} // namespace kordanth
