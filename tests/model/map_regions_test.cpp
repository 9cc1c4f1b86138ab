// The region grid the window finds countries and tints land with: the
// shipped one reads whole, and a damaged one is refused with a line naming
// the place, leaving the grid as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/label_layout.h"
#include "model/map_regions.h"
#include "support/temp_dir.h"
#include "support/watched_fifo.h"

namespace kordanth {
namespace {

// At gives -1 for sea. It also gives -1 for any point off the map, as the last three checks show
// with x = -1, y = 585 and x = 912. Every label centre must stand on its own country.
TEST(MapRegions, TheShippedGridCoversTheMapWithEveryCountry) {
  RegionGrid grid;
  const auto error = LoadRegionGrid(KORDANTH_SOURCE_DATA_DIR "/map_regions.txt", grid);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(grid.width, 912);
  EXPECT_EQ(grid.height, 585);
  ASSERT_EQ(grid.cells.size(), 912u * 585u);
  for (int c = 0; c < kCountries; ++c) {
    const LabelRect label = CountryLabelPixels(c);
    EXPECT_EQ(grid.At(label.left + label.width / 2, label.top + label.height / 2), c) << c;
  }
  // (700, 30) is a sea pixel in the shipped grid.
  EXPECT_EQ(grid.At(700, 30), -1);
  EXPECT_EQ(grid.At(-1, 0), -1);
  EXPECT_EQ(grid.At(0, 585), -1);
  EXPECT_EQ(grid.At(912, 0), -1);
}

TEST(MapRegions, ASmallGridReadsRowByRow) {
  testing::TempDir dir;
  const std::string path = dir.File("regions.txt");
  // The "#" line and the sea line leave the cells alone. "-1 1 3 2 41 1" expands to -1, 3, 3, 41
  // for width 4, and "7 4" to four 7s.
  testing::WriteWholeFile(path, "# made by hand\nsize 4 2\nsea 1 2 0.5 0.5 1.5 1.5\ngrid\n"
                                "-1 1 3 2 41 1\n7 4\n");
  RegionGrid grid;
  ASSERT_FALSE(LoadRegionGrid(path, grid));
  EXPECT_EQ(grid.cells, (std::vector<std::int8_t>{-1, 3, 3, 41, 7, 7, 7, 7}));
  EXPECT_EQ(grid.At(3, 0), 41);
  EXPECT_EQ(grid.At(2, 1), 7);
}

TEST(MapRegions, ADamagedGridIsRefusedWithItsPlace) {
  // Row numbers count from 1. Counts of zero, negative counts, a count written "2.0", values
  // outside -1 to 41, a missing size line, a missing grid line and sizes outside 1 to 4096 are all
  // refused.
  const std::pair<std::string, std::string> cases[] = {
      {"size 2 2\ngrid\n1 2\n", "row 2: missing; the grid ends early"},
      {"size 2 2\ngrid\n1 2\n1 1\n", "row 2: the runs do not add up to the width"},
      {"size 2 2\ngrid\n1 3\n1 2\n", "row 1: the runs do not add up to the width"},
      {"size 2 2\ngrid\n1 2\n1 0 1 2\n", "row 2: the runs do not add up to the width"},
      {"size 2 2\ngrid\n1 2\n1 -2\n", "row 2: the runs do not add up to the width"},
      {"size 2 2\ngrid\n42 2\n1 2\n", "row 1: \"42\" is no country"},
      {"size 2 2\ngrid\n-2 2\n1 2\n", "row 1: \"-2\" is no country"},
      {"size 2 2\ngrid\nx 2\n1 2\n", "row 1: \"x\" is no country"},
      {"size 2 2\ngrid\n1 2\n1\n", "row 2: a value without its count"},
      {"size 2 2\ngrid\n1 2.0\n1 2\n", "row 1: the runs do not add up to the width"},
      {"grid\n1 2\n", "the grid comes before its size line"},
      {"size 2 2\n1 2\n1 2\n", "no grid line"},
      {"size 0 2\ngrid\n", "the size line must give a width and a height of 1 to 4096"},
      {"size 2 4097\ngrid\n", "the size line must give a width and a height of 1 to 4096"},
      {"size 2\ngrid\n", "the size line must give a width and a height of 1 to 4096"},
      {"", "no grid line"},
  };
  testing::TempDir dir;
  const std::string path = dir.File("regions.txt");
  for (const auto &[text, problem] : cases) {
    testing::WriteWholeFile(path, text);
    RegionGrid grid;
    // The preset width shows whether a refused load wrote anything: the width must still be 5 and
    // the cells empty afterwards.
    grid.width = 5;
    const auto error = LoadRegionGrid(path, grid);
    ASSERT_TRUE(error) << text;
    // Every refusal line is the path, a colon and a blank, then the problem.
    EXPECT_EQ(*error, path + ": " + problem) << text;
    EXPECT_EQ(grid.width, 5) << text;
    EXPECT_TRUE(grid.cells.empty()) << text;
  }
}

// A named pipe would keep the window waiting for a writer: it is never opened.
TEST(MapRegions, AMissingHugeOrPipeFileIsRefusedUnread) {
  testing::TempDir dir;
  RegionGrid grid;
  const testing::WatchedFifo pipe(dir.File("pipe.txt"));
  ASSERT_TRUE(pipe.Made());
  // A missing file and the pipe get the same line, and the pipe must never be opened.
  for (const std::string &path : {dir.File("none.txt"), dir.File("pipe.txt")})
    EXPECT_EQ(LoadRegionGrid(path, grid), path + ": the map region grid cannot be opened");
  EXPECT_FALSE(pipe.WasOpened());
  const std::string huge = dir.File("huge.txt");
  testing::WriteWholeFile(huge, "size 1 1\ngrid\n1 1\n");
  // The content is valid, but at 4 MiB plus one byte the size alone must refuse the file.
  std::filesystem::resize_file(huge, (4u << 20) + 1);
  EXPECT_EQ(LoadRegionGrid(huge, grid),
            huge + ": the file is larger than 4 MiB, far too large for a map region grid");
  // The grid stays empty through all three refusals.
  EXPECT_TRUE(grid.cells.empty());
}

} // namespace
} // namespace kordanth
