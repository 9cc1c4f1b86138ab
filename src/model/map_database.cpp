#include "model/map_database.h"

#include <cstdint>
#include <limits>
#include <span>
#include <sstream>

#include "model/board.h"
#include "model/map_checks.h"
#include "model/number_text.h"
#include "model/sequential_input.h"
#include "model/shown_text.h"
#include "model/whole_file.h"
#include "model/whole_number.h"

namespace kordanth {

namespace {

constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
// A bonus beyond this would swamp every other army count; a negative one
// takes armies away and can stall a game.
constexpr int kLargestBonus = 100;
// The shipped file is a few kilobytes; one beyond this is no map database,
// and is refused before it is read.
constexpr std::uintmax_t kLargestFile = 1 << 20;
// A bad field is quoted in the message up to this many characters.
constexpr std::size_t kShownField = 40;

struct ParsedMap {
  std::array<Continent, kContinents> Continents{};
  std::array<Country, kCountries> Countries{};
};

// One record's place in the file, for the error texts.
struct RecordPlace {
  const char *Kind; // "continent" or "country"
  int Position;     // 1 for the first record of its kind
};

class MapReader {
public:
  MapReader(const std::string &path, std::string_view text)
      : path_(path), input_(text, FieldSyntax::Quoted) {}

  // Fills map, or returns the text of the first fault.
  std::optional<std::string> Read(ParsedMap &map);

private:
  std::optional<std::string> ReadContinent(int position, ParsedMap &map);
  std::optional<std::string> ReadCountry(int position, ParsedMap &map);

  // The next field, or the error text of a file that ends before it.
  std::optional<std::string> Take(RecordPlace record, int field, const char *name, InputField &out);
  // The next field as a number within low..high.
  std::optional<std::string> TakeNumber(RecordPlace record, int field, const char *name, int low,
                                        int high, int &out);
  // Notes that this record gives the number, or the fault of a number given
  // by an earlier record too.
  std::optional<std::string> Claim(RecordPlace record, int field, const char *name,
                                   std::span<int> givenIn, int number);
  // The text of a fault in the field read last.
  std::string Fault(RecordPlace record, int field, const char *name, const std::string &what) const;
  // The text of a fault in a field on the given line.
  std::string FaultAt(int line, RecordPlace record, int field, const char *name,
                      const std::string &what) const;
  // The fault of a border only one of its countries lists, once all are read.
  std::optional<std::string> OneWayBorderFault(const ParsedMap &map) const;

  const std::string &path_;
  SequentialInput input_;
  int lastLine_ = 1;
  // The record position that gave each number, 0 while none did.
  std::array<int, kContinents> continentRecord_{};
  std::array<int, kCountries> countryRecord_{};
  // The line of each country's neighbour fields.
  std::array<std::array<int, kBorderSlots>, kCountries> borderLine_{};
};

std::string MapReader::Fault(RecordPlace record, int field, const char *name,
                             const std::string &what) const {
  return FaultAt(lastLine_, record, field, name, what);
}

std::string MapReader::FaultAt(int line, RecordPlace record, int field, const char *name,
                               const std::string &what) const {
  std::ostringstream text;
  text << path_ << ", line " << line << ": " << record.Kind << " record " << record.Position
       << ", field " << field << " (" << name << "): " << what;
  return text.str();
}

std::optional<std::string> MapReader::Take(RecordPlace record, int field, const char *name,
                                           InputField &out) {
  std::optional<InputField> next = input_.Next();
  if (!next) {
    std::ostringstream text;
    text << path_ << ": the file ends before " << record.Kind << " record " << record.Position
         << ", field " << field << " (" << name << ")";
    return text.str();
  }
  lastLine_ = next->Line;
  out = *next;
  return std::nullopt;
}

std::optional<std::string> MapReader::TakeNumber(RecordPlace record, int field, const char *name,
                                                 int low, int high, int &out) {
  InputField at;
  if (auto error = Take(record, field, name, at))
    return error;
  // Digits with an optional minus sign, and nothing around them: no plus, no
  // blanks, no quotes.
  const std::optional<std::int16_t> value = ParseWholeNumber<std::int16_t>(at.Written);
  if (!value) {
    const bool digits = IsDecimalText(at.Written) && !at.Written.starts_with('+');
    const char *problem = digits ? "\" does not fit a 16-bit integer" : "\" is not a number";
    return Fault(record, field, name, "\"" + ShownText(at.Written, kShownField) + problem);
  }
  if (*value < low || *value > high) {
    return Fault(record, field, name,
                 PlainText(*value) + " is outside " + PlainText(low) + ".." + PlainText(high));
  }
  out = *value;
  return std::nullopt;
}

std::optional<std::string> MapReader::Claim(RecordPlace record, int field, const char *name,
                                            std::span<int> givenIn, int number) {
  int &earlier = givenIn[static_cast<std::size_t>(number)];
  if (earlier != 0) {
    return Fault(record, field, name,
                 std::string(record.Kind) + " " + PlainText(number) + " is given twice (also in " +
                     record.Kind + " record " + PlainText(earlier) + ")");
  }
  earlier = record.Position;
  return std::nullopt;
}

std::optional<std::string> MapReader::ReadContinent(int position, ParsedMap &map) {
  const RecordPlace record{"continent", position};
  int number = 0;
  InputField name;
  int bonus = 0;
  if (auto error = TakeNumber(record, 1, "continent number", 0, kContinents - 1, number))
    return error;
  if (auto error = Claim(record, 1, "continent number", continentRecord_, number))
    return error;
  if (auto error = Take(record, 2, "name", name))
    return error;
  if (auto error = TakeNumber(record, 3, "bonus", 0, kLargestBonus, bonus))
    return error;
  map.Continents[static_cast<std::size_t>(number)] = Continent{std::string(name.Text), bonus};
  return std::nullopt;
}

std::optional<std::string> MapReader::ReadCountry(int position, ParsedMap &map) {
  const RecordPlace record{"country", position};
  Country country;
  int number = 0;
  InputField name;
  if (auto error = TakeNumber(record, 1, "continent", 0, kContinents - 1, country.Continent))
    return error;
  if (auto error = TakeNumber(record, 2, "country number", 0, kCountries - 1, number))
    return error;
  if (auto error = Claim(record, 2, "country number", countryRecord_, number))
    return error;
  if (auto error = Take(record, 3, "name", name))
    return error;
  country.Name = name.Text;
  // A negative neighbour marks an empty slot; one above 41 would point off the map.
  for (int slot = 0; slot < kBorderSlots; ++slot) {
    if (auto error = TakeNumber(record, 4 + slot, "neighbour", kLowest, kCountries - 1,
                                country.Borders[static_cast<std::size_t>(slot)]))
      return error;
    borderLine_[static_cast<std::size_t>(number)][static_cast<std::size_t>(slot)] = lastLine_;
  }
  map.Countries[static_cast<std::size_t>(number)] = std::move(country);
  return std::nullopt;
}

std::optional<std::string> MapReader::Read(ParsedMap &map) {
  for (int position = 1; position <= kContinents; ++position) {
    if (auto error = ReadContinent(position, map))
      return error;
  }
  for (int position = 1; position <= kCountries; ++position) {
    if (auto error = ReadCountry(position, map))
      return error;
  }
  if (auto error = OneWayBorderFault(map))
    return error;
  if (auto problem = BorderProblem(map.Countries))
    return path_ + ": " + *problem;
  return std::nullopt;
}

std::optional<std::string> MapReader::OneWayBorderFault(const ParsedMap &map) const {
  const std::optional<OneWayBorder> border = FindOneWayBorder(map.Countries);
  if (!border)
    return std::nullopt;
  const auto country = static_cast<std::size_t>(border->Country);
  const auto slot = static_cast<std::size_t>(border->Slot);
  return FaultAt(borderLine_[country][slot], RecordPlace{"country", countryRecord_[country]},
                 4 + border->Slot, "neighbour", border->Text);
}

} // namespace

std::optional<std::string> LoadMapDatabase(const std::string &path, Game &game, Generator &gen) {
  std::string text;
  if (auto error = ReadWholeFile(path, kLargestFile, "1 MiB", "map database", text))
    return error;
  ParsedMap map;
  if (auto error = MapReader(path, text).Read(map))
    return error;

  game.Continents = map.Continents;
  for (std::size_t c = 0; c < kCountries; ++c) {
    Country &country = game.Countries[c];
    country.Name = map.Countries[c].Name;
    country.Continent = map.Countries[c].Continent;
    country.Borders = map.Countries[c].Borders;
  }
  // Placeholders until the first game is dealt; they go by record position,
  // not by country number.
  TallyBoard(game);
  for (int position = 0; position < kCountries; ++position) {
    SetOwner(game, position, RandomBelow(gen, kSeats));
    SetArmies(game, position, RandomBelow(gen, 30));
  }
  for (int wild : {kCountries, kCountries + 1})
    PutCountry(game, wild, kNobody, game.Countries[static_cast<std::size_t>(wild)].Armies);
  return std::nullopt;
}

std::string ToolTipText(const Game &game, int country) {
  const Country &entry = game.Countries[static_cast<std::size_t>(country)];
  return PlainText(country + 1) + " " + entry.Name + "/" +
         game.Continents[static_cast<std::size_t>(entry.Continent)].Name;
}

} // namespace kordanth
