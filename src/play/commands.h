// The commands of the menus and of the one-key shortcuts, and the key table.
// The option commands run here; the game commands (new game, files,
// scenarios, statistics, exit, about) need the window and run there.
#pragma once

#include <array>
#include <optional>

#include "model/front_end.h"

namespace kordanth {

enum class Command {
  NewGame,
  ResumeLastGame,
  LoadGame,
  SaveGame,
  LoadScenario,
  CreateScenario,
  Stats,
  Communication,
  Exit,
  StartFortifying,
  RandomSetup,
  QuickEnding,
  DisplayLog,
  Step1,
  Step2,
  Step5,
  Step10,
  Step50,
  FightTillDeath,
  AttackSafe,
  AttackMedium,
  AttackAgressive,
  DefenceSafe,
  DefenceRisky,
  TradeSooner,
  TradeLater,
  ColourCountries,
  ColourBlindPalette,
  About,
};

struct KeyBinding {
  char key; // upper case; 27 is Escape
  Command command;
};

inline constexpr char kEscape = 27;

// Compared in this order; the first match acts.
inline constexpr std::array<KeyBinding, 19> kKeyTable{{
    {'1', Command::Step1},        {'2', Command::Step2},          {'3', Command::Step5},
    {'4', Command::Step10},       {'5', Command::Step50},         {'Q', Command::AttackAgressive},
    {'A', Command::AttackMedium}, {'Z', Command::AttackSafe},     {'S', Command::DefenceRisky},
    {'X', Command::DefenceSafe},  {'D', Command::FightTillDeath}, {'F', Command::TradeSooner},
    {'V', Command::TradeLater},   {'G', Command::SaveGame},       {'O', Command::LoadGame},
    {'L', Command::DisplayLog},   {'N', Command::NewGame},        {'K', Command::QuickEnding},
    {kEscape, Command::Exit},
}};

// The command of a typed character, lower case acting as upper case.
std::optional<Command> CommandForKey(char32_t typed);

// Runs a command that changes only the game and the labels. False for a game
// command, which the caller runs. StartFortifying and RandomSetup only toggle
// their preference here; the caller then starts the New Game command.
bool RunOptionCommand(Context &ctx, Command command);

} // namespace kordanth
