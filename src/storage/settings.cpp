#include "storage/settings.h"

#include <array>
#include <cmath>
#include <sstream>

#include "model/number_text.h"
#include "model/whole_number.h"

namespace kordanth {

namespace {

constexpr std::array<PlayerType, kSeats> kDefaultSeatTypes{
    PlayerType::Human, PlayerType::Hard, PlayerType::Hard, PlayerType::Medium,
    PlayerType::None,  PlayerType::None, PlayerType::None};

struct FlagSetting {
  const char *name;
  bool Game::*flag;
  bool byDefault;
};

constexpr std::array<FlagSetting, 4> kFlags{{
    {"DisplayLog", &Game::DisplayLog, true},
    {"FortifyAtStart", &Game::FortifyAtStart, false},
    {"RandomSetup", &Game::RandomSetup, true},
    {"QuickEnding", &Game::QuickEnding, true},
}};

// Preferences added after the eleven values: each stored only once it has
// been changed from its default, so that settings which never had it stay as
// they were.
constexpr std::array<FlagSetting, 2> kAddedFlags{{
    {"ColourCountries", &Game::ColourCountries, true},
    {"ColourBlindPalette", &Game::ColourBlindPalette, false},
}};

// Which seats are Expert, added after the eleven values like ColourCountries.
constexpr const char *kExpertSeats = "ExpertSeats";

std::string FlagText(bool on) { return SignedText(on ? -1 : 0); }

bool FlagFrom(SettingsStore &store, const FlagSetting &setting) {
  std::optional<std::string> text = store.Read(setting.name);
  return text ? LeadingNumber(*text) != 0 : setting.byDefault;
}

// A name that is no seat, or a seat whose "PType" is not Hard, is passed
// over: the seat keeps the type its own key gave it.
void LoadExpertSeats(Game &game, SettingsStore &store) {
  std::istringstream names(store.Read(kExpertSeats).value_or(std::string()));
  for (std::string name; names >> name;) {
    const std::optional<int> seat = ParseWholeNumber<int>(name);
    if (seat && *seat >= 0 && *seat < kSeats && game.Players[*seat].PType == PlayerType::Hard)
      game.Players[*seat].PType = PlayerType::Expert;
  }
}

// Written once a seat has been Expert, so that settings which never had one
// stay as they were.
void SaveExpertSeats(const Game &game, SettingsStore &store) {
  std::string names;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (game.Players[seat].PType == PlayerType::Expert)
      names += (names.empty() ? "" : " ") + PlainText(seat);
  }
  if (!names.empty() || store.Read(kExpertSeats))
    store.Write(kExpertSeats, names);
}

} // namespace

std::string SeatTypeName(int seat) { return "PType" + SignedText(seat); }

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    sign = text[i++] == '-' ? -1 : 1;
  double value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10;
    }
  }
  return sign * value;
}

void LoadSettings(Game &game, SettingsStore &store) {
  for (const FlagSetting &setting : kFlags)
    game.*setting.flag = FlagFrom(store, setting);
  for (const FlagSetting &setting : kAddedFlags)
    game.*setting.flag = FlagFrom(store, setting);
  for (int seat = 0; seat < kSeats; ++seat) {
    PlayerType type = kDefaultSeatTypes[static_cast<std::size_t>(seat)];
    if (std::optional<std::string> text = store.Read(SeatTypeName(seat))) {
      // Rounded as CInt rounds, but kept a double so that a huge number is
      // compared, not converted.
      const double number = std::nearbyint(LeadingNumber(*text));
      if (number >= 0 && number <= 4)
        type = static_cast<PlayerType>(number);
    }
    game.Players[seat].PType = type;
  }
  LoadExpertSeats(game, store);
}

void SaveSettings(const Game &game, SettingsStore &store) {
  for (const FlagSetting &setting : kFlags)
    store.Write(setting.name, FlagText(game.*setting.flag));
  for (const FlagSetting &setting : kAddedFlags) {
    if (game.*setting.flag != setting.byDefault || store.Read(setting.name))
      store.Write(setting.name, FlagText(game.*setting.flag));
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    const PlayerType type = CommonSeatType(game.Players[seat].PType);
    store.Write(SeatTypeName(seat), SignedText(static_cast<int>(type)));
  }
  SaveExpertSeats(game, store);
}

} // namespace kordanth
