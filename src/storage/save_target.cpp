#include "storage/save_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "model/text_catalogue.h"

namespace kordanth {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

std::string Refusal(const std::string &path, Text why) {
  return Say(Text::CannotSave, path, Say(why));
}

Text WhatItIs(mode_t mode) {
  if (S_ISDIR(mode))
    return Text::IsFolder;
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return Text::IsDevice;
  if (S_ISFIFO(mode))
    return Text::IsFifo;
  if (S_ISSOCK(mode))
    return Text::IsSocket;
  return Text::NotOrdinaryFile;
}

// The permission the file itself gives. Replacing a file only needs the
// folder's, but a file made read-only is one its owner wants kept. Root passes
// every access() test, so for root the mode bits alone decide.
bool GivesWritePermission(const std::string &file, const struct stat &info) {
  if (::geteuid() == 0)
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

std::string SaveFailure(const std::string &path, int error) {
  return Say(Text::CannotSave, path, std::strerror(error));
}

std::variant<SaveTarget, std::string> ResolveSaveTarget(const std::string &path) {
  if (path.empty())
    return SaveFailure(path, ENOENT);
  std::filesystem::path file(path);
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
      if (errno == ENOENT)
        return SaveTarget{file.string(), std::nullopt}; // a new file
      return SaveFailure(path, errno);
    }
    if (S_ISLNK(info.st_mode)) {
      if (links == kMostLinks)
        return SaveFailure(path, ELOOP);
      std::error_code error;
      const std::filesystem::path leadsTo = std::filesystem::read_symlink(file, error);
      if (error)
        return SaveFailure(path, error.value());
      file = leadsTo.is_absolute() ? leadsTo : file.parent_path() / leadsTo;
      continue;
    }
    if (!S_ISREG(info.st_mode))
      return Refusal(path, WhatItIs(info.st_mode));
    if (!GivesWritePermission(file.string(), info))
      return Refusal(path, Text::ReadOnly);
    return SaveTarget{file.string(), info.st_mode & 07777};
  }
}

} // namespace kordanth
