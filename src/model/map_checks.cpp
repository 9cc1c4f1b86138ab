/*
 * Checks a map's border table and turns the first problem found into a message naming the
 * countries involved; an empty optional means the check passed. FindOneWayBorder looks for a
 * border that only one side lists, and BorderProblem looks first for a country no other lists,
 * then for one that no chain of borders joins to country 0.
 */
#include "model/map_checks.h"

#include <algorithm>
#include <vector>

#include "model/shown_text.h"

namespace kordanth {

namespace {

using Countries = std::array<Country, kCountries>;

// "country 38 "Name"", as the map file numbers countries.
std::string Named(const Countries &countries, int c) {
  return "country " + std::to_string(c) + " \"" +
         ShownText(countries[static_cast<std::size_t>(c)].Name, 40) + "\"";
}

bool Lists(const Countries &countries, int c, int neighbour) {
  const auto &borders = countries[static_cast<std::size_t>(c)].Borders;
  return std::find(borders.begin(), borders.end(), neighbour) != borders.end();
}

bool ListedByAnother(const Countries &countries, int c) {
  for (int other = 0; other < kCountries; ++other) {
    // A country listing itself does not count as being reached from elsewhere.
    if (other == c)
      continue;
    for (int border : countries[static_cast<std::size_t>(other)].Borders) {
      if (border == c)
        return true;
    }
  }
  return false;
}

// Which countries a walk from country 0 reaches, each border taken both ways.
std::array<bool, kCountries> JoinedToTheFirst(const Countries &countries) {
  std::array<std::vector<int>, kCountries> ways;
  for (int c = 0; c < kCountries; ++c) {
    for (int border : countries[static_cast<std::size_t>(c)].Borders) {
      if (border < 0)
        continue;
      // Each border is added both ways, so a one-way listing still joins the two countries here; a
      // pair listed by both sides appears twice, which the reached test absorbs.
      ways[static_cast<std::size_t>(c)].push_back(border);
      ways[static_cast<std::size_t>(border)].push_back(c);
    }
  }
  std::array<bool, kCountries> reached{};
  reached[0] = true;
  std::vector<int> open{0};
  while (!open.empty()) {
    const int c = open.back();
    open.pop_back();
    for (int next : ways[static_cast<std::size_t>(c)]) {
      // Marking a country when it is pushed keeps it on the stack at most once.
      if (!reached[static_cast<std::size_t>(next)]) {
        reached[static_cast<std::size_t>(next)] = true;
        open.push_back(next);
      }
    }
  }
  return reached;
}

} // namespace

std::optional<OneWayBorder> FindOneWayBorder(const Countries &countries) {
  for (int c = 0; c < kCountries; ++c) {
    const auto &borders = countries[static_cast<std::size_t>(c)].Borders;
    for (int slot = 0; slot < kBorderSlots; ++slot) {
      const int neighbour = borders[static_cast<std::size_t>(slot)];
      // Countries and slots are scanned in order, so the first one-way listing is the one
      // reported: if country 5 lists 7 in slot 2 and 7 does not list 5, the result holds 5, 2 and
      // the message.
      if (neighbour >= 0 && !Lists(countries, neighbour, c)) {
        return OneWayBorder{c, slot,
                            Named(countries, c) + " lists " + Named(countries, neighbour) +
                                " as a neighbour, but country " + std::to_string(neighbour) +
                                " does not list country " + std::to_string(c) +
                                ": a border must be listed by both countries"};
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> BorderProblem(const Countries &countries) {
  for (int c = 0; c < kCountries; ++c) {
    // This runs before the walk, so a country that nobody lists gets this message rather than the
    // chain one.
    if (!ListedByAnother(countries, c)) {
      return Named(countries, c) +
             " can be reached from no other country: no other country lists it as a neighbour";
    }
  }
  const std::array<bool, kCountries> reached = JoinedToTheFirst(countries);
  for (int c = 1; c < kCountries; ++c) {
    if (!reached[static_cast<std::size_t>(c)]) {
      return "no chain of borders joins " + Named(countries, c) + " to " + Named(countries, 0) +
             ": the borders must join all 42 countries into one map";
    }
  }
  return std::nullopt;
}

} // namespace kordanth
