#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "storage/atomic_file.h"
#include "support/temp_dir.h"

namespace kordanth {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

std::vector<std::string> Names(const fs::path &folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry &entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A socket file bound in folder; the descriptor is closed, the file stays.
void MakeSocket(const std::string &path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
  ::close(fd);
}

// Every kind of thing that is no ordinary file is refused by name and left
// as it was; a device is reached through a link, so that a fault here could
// only ever replace the link, never the system's device.
TEST(AtomicFile, RefusesWhatIsNoOrdinaryFileAndLeavesItAlone) {
  struct Case {
    const char *name;
    std::function<void(const std::string &)> make;
    const char *expected;
    fs::file_type kind;
  };
  const std::vector<Case> cases = {
      {"folder", [](const std::string &p) { fs::create_directory(p); },
       "it is a folder, not a file", fs::file_type::directory},
      {"fifo", [](const std::string &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
       "it is a FIFO, not a file", fs::file_type::fifo},
      {"socket", MakeSocket, "it is a socket, not a file", fs::file_type::socket},
      {"device", [](const std::string &p) { fs::create_symlink("/dev/null", p); },
       "it is a device, not a file", fs::file_type::character},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File(c.name);
    c.make(path);
    const std::function<std::optional<std::string>(const std::string &)> attempts[] = {
        [](const std::string &p) { return ReplaceFileContent(p, "text"); }, CheckReplaceable};
    for (const auto &attempt : attempts) {
      const std::optional<std::string> error = attempt(path);
      ASSERT_TRUE(error.has_value());
      EXPECT_EQ(*error, "Cannot save \"" + path + "\": " + c.expected);
      EXPECT_EQ(fs::status(path).type(), c.kind);
      EXPECT_EQ(Names(dir.path()), std::vector<std::string>{c.name});
    }
  }
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

// A link, or a chain of them, relative or absolute, is followed: the file it
// leads to gets the content and the links stay links. A link to a file not
// there yet creates it.
TEST(AtomicFile, FollowsLinksAndReplacesTheFileTheyLeadTo) {
  TempDir dir;
  fs::create_directory(dir.File("real"));
  const std::string real = dir.File("real/game.sav");
  WriteWholeFile(real, "old");
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink("real/game.sav", dir.File("relative"));
  fs::create_symlink(dir.File("relative"), dir.File("chain"));
  fs::create_symlink("real/new.sav", dir.File("dangling"));

  ASSERT_EQ(ReplaceFileContent(dir.File("chain"), "new"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(real), "new");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
  EXPECT_TRUE(fs::is_symlink(dir.File("relative")));
  EXPECT_TRUE(fs::is_symlink(dir.File("chain")));

  ASSERT_EQ(ReplaceFileContent(dir.File("dangling"), "made"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling")));
  EXPECT_EQ(ReadWholeFile(dir.File("real/new.sav")), "made");
  EXPECT_EQ(Names(dir.File("real")), (std::vector<std::string>{"game.sav", "new.sav"}));

  fs::create_symlink("loop", dir.File("loop"));
  const std::optional<std::string> error = ReplaceFileContent(dir.File("loop"), "x");
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(fs::is_symlink(dir.File("loop")));
}

// The file's own permission decides, also for root, who may replace any
// file: a file made read-only is kept, however it is reached.
TEST(AtomicFile, RefusesAReadOnlyFile) {
  TempDir dir;
  const std::string path = dir.File("kept.sav");
  WriteWholeFile(path, "kept");
  fs::permissions(path, fs::perms(0444));
  fs::create_symlink(path, dir.File("link.sav"));
  for (const std::string &target : {path, dir.File("link.sav")}) {
    EXPECT_EQ(ReplaceFileContent(target, "lost"),
              "Cannot save \"" + target + "\": the file is read-only");
    EXPECT_EQ(CheckReplaceable(target), "Cannot save \"" + target + "\": the file is read-only");
  }
  EXPECT_EQ(ReadWholeFile(path), "kept");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
}

TEST(AtomicFile, CheckingATargetLeavesNoTrace) {
  TempDir dir;
  WriteWholeFile(dir.File("there.sav"), "there");
  EXPECT_EQ(CheckReplaceable(dir.File("there.sav")), std::nullopt);
  EXPECT_EQ(CheckReplaceable(dir.File("new.sav")), std::nullopt);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"there.sav"});
  EXPECT_EQ(ReadWholeFile(dir.File("there.sav")), "there");
  for (const std::string &bad :
       {dir.File("no folder/new.sav"), dir.File("there.sav/new.sav"), std::string()}) {
    const std::optional<std::string> error = CheckReplaceable(bad);
    ASSERT_TRUE(error.has_value()) << bad;
    EXPECT_EQ(error->rfind("Cannot save \"" + bad + "\": ", 0), 0u) << *error;
  }
}

// Temporaries that a killed save left behind go at the next save of that
// target; those of a save still running, and files that only look alike, stay.
TEST(AtomicFile, TheNextSaveRemovesTheTemporariesOfKilledSaves) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0)
    ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  const std::string alive = std::to_string(::getpid());

  TempDir dir;
  const std::vector<std::string> stale = {".game.sav.tmp" + dead + "-0",
                                          ".game.sav.tmp" + dead + "-17"};
  const std::vector<std::string> kept = {
      ".game.sav.tmp" + alive + "-3", ".game.sav.tmp-notes", ".game.sav.tmp" + dead + "-x",
      ".other.sav.tmp" + dead + "-0", "game.sav.tmp" + dead + "-0"};
  for (const std::string &name : stale)
    WriteWholeFile(dir.File(name), "half");
  for (const std::string &name : kept)
    WriteWholeFile(dir.File(name), "keep");
  ASSERT_EQ(ReplaceFileContent(dir.File("game.sav"), "whole"), std::nullopt);
  std::vector<std::string> expected = kept;
  expected.push_back("game.sav");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.path()), expected);
}

// Saves killed at random moments: the target always holds one whole content,
// and after one more save nothing but the target is left.
TEST(AtomicFile, ASaveKilledAnywhereLeavesTheOldOrTheNewFileAndNoTemporary) {
  TempDir dir;
  const std::string path = dir.File("game.sav");
  const std::string older(200000, 'o');
  const std::string newer(300000, 'n');
  WriteWholeFile(path, older);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;)
        ReplaceFileContent(path, (round % 2) ? older : newer);
    }
    ::usleep(static_cast<useconds_t>(500 + 700 * round));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string content = ReadWholeFile(path);
    EXPECT_TRUE(content == older || content == newer) << "round " << round;
  }
  ASSERT_EQ(ReplaceFileContent(path, "last"), std::nullopt);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"game.sav"});
}

} // namespace
} // namespace kordanth
