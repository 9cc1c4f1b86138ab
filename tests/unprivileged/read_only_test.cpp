// Permission cases that only mean something to a user without root's right to
// write anywhere. The test command runs this program as such a user
// (scripts/as-unprivileged.sh), also on machines where it runs as root.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/saved_game.h"
#include "support/sample_games.h"
#include "support/temp_dir.h"

namespace kordanth {
namespace {

namespace fs = std::filesystem;

// The generator's state goes into the file; any will do here.
const Generator gen;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

class ReadOnly : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(::geteuid(), 0u) << "run as an unprivileged user: scripts/as-unprivileged.sh";
    WriteWholeFile(path, before);
  }

  // Refused naming the target, with the file byte for byte as it was and
  // nothing else in the folder.
  void ExpectRefusedAndKept(const std::optional<std::string> &error, const std::string &why) {
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Cannot save \"" + path + "\": " + why);
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
  }

  TempDir dir;
  std::string path = dir.File("kept.sav");
  std::string before = SavedGameText(testing::FreshGame());
};

TEST_F(ReadOnly, AFolderThatCannotBeWrittenKeepsItsFile) {
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  ExpectRefusedAndKept(SaveGameFile(path, testing::BusyGame(), gen), "Permission denied");
  ExpectRefusedAndKept(CheckReplaceable(path), "Permission denied");
}

TEST_F(ReadOnly, AReadOnlyFileIsKept) {
  fs::permissions(path, fs::perms(0444));
  ExpectRefusedAndKept(SaveGameFile(path, testing::BusyGame(), gen), "the file is read-only");
  ExpectRefusedAndKept(CheckReplaceable(path), "the file is read-only");
}

// Write permission given to the group or to others but not to the owner
// is the owner's refusal, as the system itself sees it.
TEST_F(ReadOnly, OnlyThePermissionThatAppliesToTheUserCounts) {
  fs::permissions(path, fs::perms(0466));
  ExpectRefusedAndKept(SaveGameFile(path, testing::BusyGame(), gen), "the file is read-only");
  fs::permissions(path, fs::perms(0600));
  EXPECT_EQ(SaveGameFile(path, testing::BusyGame(), gen), std::nullopt);
  EXPECT_EQ(ReadWholeFile(path), SavedGameText(testing::BusyGame()));
}

} // namespace
} // namespace kordanth
