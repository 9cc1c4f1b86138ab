// The options and seat types kept between runs: four preferences and the
// seven seat types, stored as signed-number texts under fixed names, the
// window's "ColourCountries" (on by default) and "ColourBlindPalette", each
// stored once it has been changed, and "ExpertSeats", stored once a seat has
// been Expert.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/game_state.h"

namespace kordanth {

// Where the settings live. The program's store is the user's Qt settings;
// tests use one in memory.
class SettingsStore {
public:
  virtual ~SettingsStore() = default;
  // The stored text, or nothing when no value has this name.
  virtual std::optional<std::string> Read(const std::string &name) = 0;
  virtual void Write(const std::string &name, const std::string &text) = 0;
};

// "PType 0" .. "PType 6": the seat's digit in its signed-number text. An
// Expert seat's key holds 2 (Hard), which every reader of these keys knows;
// "ExpertSeats" names the Expert seats by those digits, parted by blanks
// ("1 2"), or is empty.
std::string SeatTypeName(int seat);

// Sets the defaults, then takes every value the store holds. A flag is on
// when its number is not 0; a seat type is its number rounded half to even,
// and a seat type outside 0..4 gives that seat its default. A seat named in
// "ExpertSeats" is Expert when its own key makes it Hard; any other name
// there is passed over. The caller then puts the menu check marks right.
void LoadSettings(Game &game, SettingsStore &store);

// Writes the eleven values: flags as "-1" or " 0", seat types as " 2"; then
// "ColourCountries" and "ColourBlindPalette" when they differ from their
// defaults or the store already holds them, and
// "ExpertSeats" when a seat is Expert or the store already holds it.
void SaveSettings(const Game &game, SettingsStore &store);

// The number a text starts with: blanks skipped, an optional sign, digits and
// a decimal fraction, up to the first other character; 0 when there is none.
double LeadingNumber(std::string_view text);

} // namespace kordanth
