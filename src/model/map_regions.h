// The map picture country by country: which country, if any, each pixel of
// the 912 x 585 picture shows, as tools/map/make_map.mjs writes it to
// data/map_regions.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kordanth {

struct RegionGrid {
  int width = 0;
  int height = 0;
  std::vector<std::int8_t> cells; // country 0..41, or -1 for sea, row by row

  // The country at (x, y), -1 for sea and for a point off the grid.
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
      return -1;
    return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)];
  }
};

// Reads the grid: header lines up to the line "grid", among them
// "size WIDTH HEIGHT" (each 1..4096; the sea lines and comments are passed
// over), then HEIGHT rows of run-length pairs "value count" whose counts add
// up to WIDTH, a value being a country number or -1. A file over 4 MiB is
// refused unread. Returns one line naming the file and, where it can, the
// row and the bad value; the grid is then left untouched.
std::optional<std::string> LoadRegionGrid(const std::string &path, RegionGrid &grid);

} // namespace kordanth
