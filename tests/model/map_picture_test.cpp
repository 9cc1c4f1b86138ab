// The map picture and the map database must tell the same story: each label
// stands on its own country, and two countries meet on the picture exactly
// when they are neighbours, unless a dashed sea line joins them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "model/label_layout.h"
#include "model/map_database.h"

namespace kordanth {
namespace {

// KORDANTH_SOURCE_DATA_DIR is given by the build. The database, the region grid and both pictures
// are read from that one directory, so all of them must come from the same map.
const std::string kDataDir = KORDANTH_SOURCE_DATA_DIR;
// The grid size, the PNG header and the SVG's first line are all checked against these two
// figures.
constexpr int kMapWidth = 912;
constexpr int kMapHeight = 585;

// a and b are the country numbers at the two ends. The first x, y pair must lie near a and the
// last pair near b. Four numbers make one segment, and eight make two.
struct SeaLine {
  int a = 0;
  int b = 0;
  std::vector<double> points; // x, y pairs; a line that crosses the map's side has four points
};

// The region grid written by tools/map/make_map.mjs.
struct RegionGrid {
  int width = 0;
  int height = 0;
  std::vector<SeaLine> seaLines;
  std::vector<int> cells; // country number or -1 for sea, row by row

  // Cells are stored row by row, so (x, y) sits at y * width + x: with width 912, (3, 2) is cell
  // 1827. There is no bounds check, so callers keep x and y inside the grid.
  int At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

// Header lines are read up to the "grid" line. A "size" line sets the dimensions, and a "sea" line
// gives two countries followed by every number after them as points. Lines with any other first
// word are skipped. If the file fails to open, only an expectation fails, and SetUp's size asserts
// then stop the test.
RegionGrid ReadRegions(const std::string &path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  RegionGrid grid;
  std::string line;
  // The loop consumes the "grid" line itself, so the next getline reads the first row.
  while (std::getline(file, line) && line != "grid") {
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    if (word == "size") {
      fields >> grid.width >> grid.height;
    } else if (word == "sea") {
      SeaLine sea;
      fields >> sea.a >> sea.b;
      for (double v; fields >> v;)
        sea.points.push_back(v);
      grid.seaLines.push_back(sea);
    }
  }
  // A file that ends early simply gives fewer rows. The cell count check in SetUp catches that.
  for (int y = 0; y < grid.height && std::getline(file, line); ++y) {
    std::istringstream runs(line);
    int rowLength = 0;
    // Each value/count pair expands into count copies of value, and the step adds count to
    // rowLength. For example, "-1 3 5 2" gives -1, -1, -1, 5, 5 and a length of 5.
    for (int value = 0, count = 0; runs >> value >> count; rowLength += count) {
      grid.cells.insert(grid.cells.end(), static_cast<std::size_t>(count), value);
    }
    EXPECT_EQ(rowLength, grid.width) << "row " << y;
  }
  return grid;
}

// Puts the smaller number first, so (5, 2) and (2, 5) are the same key in every set below.
std::pair<int, int> Pair(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

class MapPicture : public ::testing::Test {
protected:
  void SetUp() override {
    Generator gen(1);
    const auto error = LoadMapDatabase(kDataDir + "/database.txt", game, gen);
    // The message is built only when the assertion fails, so *error is dereferenced only when
    // there is an error.
    ASSERT_FALSE(error) << *error;
    grid = ReadRegions(kDataDir + "/map_regions.txt");
    ASSERT_EQ(grid.width, kMapWidth);
    ASSERT_EQ(grid.height, kMapHeight);
    ASSERT_EQ(grid.cells.size(), static_cast<std::size_t>(kMapWidth * kMapHeight));
    for (int c = 0; c < kCountries; ++c) {
      // Borders is stored in ordered pairs, so each neighbour pair appears once even though both
      // countries list it. Negative slots are skipped.
      for (int b : game.Countries[static_cast<std::size_t>(c)].Borders) {
        if (b >= 0)
          borders.insert(Pair(c, b));
      }
    }
  }

  // Pairs of countries whose pixels meet, side to side or corner to corner.
  std::set<std::pair<int, int>> Touching() const {
    std::set<std::pair<int, int>> pairs;
    for (int y = 0; y < grid.height; ++y) {
      for (int x = 0; x < grid.width; ++x) {
        const int a = grid.At(x, y);
        if (a < 0)
          continue;
        // Only four of the eight directions are looked at: right, down, down-right and down-left.
        // Each meeting of two pixels is still seen once, from the pixel above or to the left of
        // it.
        for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 1}}) {
          const int nx = x + dx;
          const int ny = y + dy;
          // dy is never negative, so ny cannot fall below 0. Only nx can, through the (-1, 1)
          // step.
          if (nx < 0 || nx >= grid.width || ny >= grid.height)
            continue;
          const int b = grid.At(nx, ny);
          // Sea (-1) and pixels of the same country are not meetings.
          if (b >= 0 && b != a)
            pairs.insert(Pair(a, b));
        }
      }
    }
    return pairs;
  }

  // Whether country c has a pixel within two pixels of (x, y).
  bool Near(int c, double x, double y) const {
    // Looks at a 5 by 5 square around the truncated point. For example, (10.7, 4.2) looks at x 8
    // to 12 and y 2 to 6.
    for (int py = static_cast<int>(y) - 2; py <= static_cast<int>(y) + 2; ++py) {
      for (int px = static_cast<int>(x) - 2; px <= static_cast<int>(x) + 2; ++px) {
        if (px >= 0 && py >= 0 && px < grid.width && py < grid.height && grid.At(px, py) == c)
          return true;
      }
    }
    return false;
  }

  Game game;
  RegionGrid grid;
  std::set<std::pair<int, int>> borders;
};

TEST_F(MapPicture, EveryLabelCentreStandsOnItsOwnCountry) {
  // Collects each distinct cell value, so the checks at the end can require every value to be -1
  // or a country number.
  std::set<int> drawn(grid.cells.begin(), grid.cells.end());
  for (int c = 0; c < kCountries; ++c) {
    const LabelRect label = CountryLabelPixels(c);
    // The centre uses integer halving: a label at left 10 with width 7 gives x = 13.
    const int x = label.left + label.width / 2;
    const int y = label.top + label.height / 2;
    EXPECT_EQ(grid.At(x, y), c) << "label of country " << c << " at " << x << "," << y;
  }
  for (int value : drawn) {
    EXPECT_GE(value, -1);
    EXPECT_LT(value, kCountries);
  }
}

TEST_F(MapPicture, CountriesMeetExactlyWhereTheDatabaseHasBordersWithoutASeaLine) {
  const std::set<std::pair<int, int>> touching = Touching();
  std::set<std::pair<int, int>> bySea;
  for (const SeaLine &sea : grid.seaLines)
    bySea.insert(Pair(sea.a, sea.b));

  // A pair that touches on the picture must be a database neighbour. It must also have no sea
  // line, because a sea line marks a pair that does not meet.
  for (const auto &[a, b] : touching) {
    EXPECT_TRUE(borders.contains(Pair(a, b))) << a << " and " << b << " meet but are no neighbours";
    EXPECT_FALSE(bySea.contains(Pair(a, b))) << a << " and " << b << " meet and have a sea line";
  }
  // borders already holds ordered pairs, so {a, b} needs no Pair here.
  for (const auto &[a, b] : borders) {
    EXPECT_TRUE(touching.contains({a, b}) || bySea.contains({a, b}))
        << a << " and " << b << " are neighbours but neither meet nor have a sea line";
  }
}

TEST_F(MapPicture, EverySeaLineRunsFromOneNeighbourToTheOther) {
  ASSERT_FALSE(grid.seaLines.empty());
  for (const SeaLine &sea : grid.seaLines) {
    EXPECT_TRUE(borders.contains(Pair(sea.a, sea.b))) << sea.a << " and " << sea.b;
    // This is an ASSERT because the reads below use points[last + 1]: last is 2 for four numbers
    // and 6 for eight.
    ASSERT_TRUE(sea.points.size() == 4 || sea.points.size() == 8) << sea.a << "-" << sea.b;
    const std::size_t last = sea.points.size() - 2;
    EXPECT_TRUE(Near(sea.a, sea.points[0], sea.points[1])) << sea.a << "-" << sea.b;
    EXPECT_TRUE(Near(sea.b, sea.points[last], sea.points[last + 1])) << sea.a << "-" << sea.b;
  }
}

TEST_F(MapPicture, PictureFilesHaveTheMapSize) {
  std::ifstream png(kDataDir + "/map.png", std::ios::binary);
  std::vector<unsigned char> head(24);
  // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type. That puts the
  // width at byte 16 and the height at byte 20, each as a big-endian 32-bit number.
  png.read(reinterpret_cast<char *>(head.data()), 24);
  ASSERT_TRUE(png) << "map.png";
  auto bigEndian = [&](std::size_t at) {
    return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
  };
  EXPECT_EQ(bigEndian(16), kMapWidth);
  EXPECT_EQ(bigEndian(20), kMapHeight);

  std::ifstream svg(kDataDir + "/map.svg");
  std::string firstLine;
  std::getline(svg, firstLine);
  // The SVG's first line must hold the size attributes written exactly like this.
  EXPECT_NE(firstLine.find("width=\"912\" height=\"585\""), std::string::npos) << firstLine;
}

} // namespace
} // namespace kordanth
