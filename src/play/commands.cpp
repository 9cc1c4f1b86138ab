/*
 * Maps a typed character to a command through the key table, and runs the commands that only
 * change options, each through its own setter. Any command not listed falls to the default branch
 * and returns false, so that the caller runs it with the window.
 */
#include "play/commands.h"

#include "play/options.h"

namespace kordanth {

std::optional<Command> CommandForKey(char32_t typed) {
  // Only ASCII lower-case letters are folded, so 'q' finds the 'Q' binding while digits and Escape
  // pass through unchanged.
  if (typed >= U'a' && typed <= U'z')
    typed = typed - U'a' + U'A';
  for (const KeyBinding &binding : kKeyTable) {
    if (static_cast<char32_t>(binding.key) == typed)
      return binding.command;
  }
  return std::nullopt;
}

bool RunOptionCommand(Context &ctx, Command command) {
  switch (command) {
  case Command::Step1:
    SelectStep(ctx, 1);
    break;
  case Command::Step2:
    SelectStep(ctx, 2);
    break;
  // Each step command passes the army count its name gives, so key '3' selects a step of 5.
  case Command::Step5:
    SelectStep(ctx, 5);
    break;
  case Command::Step10:
    SelectStep(ctx, 10);
    break;
  case Command::Step50:
    SelectStep(ctx, 50);
    break;
  case Command::FightTillDeath:
    ToggleFightTillDeath(ctx);
    break;
  case Command::AttackSafe:
    SelectAttackStyle(ctx, AttackStyle::Safe);
    break;
  case Command::AttackMedium:
    SelectAttackStyle(ctx, AttackStyle::Medium);
    break;
  case Command::AttackAgressive:
    SelectAttackStyle(ctx, AttackStyle::Agressive);
    break;
  case Command::DefenceSafe:
    SelectDefenceStyle(ctx, DefenceStyle::Safe);
    break;
  case Command::DefenceRisky:
    SelectDefenceStyle(ctx, DefenceStyle::Risky);
    break;
  case Command::TradeSooner:
    SelectTradeLate(ctx, false);
    break;
  case Command::TradeLater:
    SelectTradeLate(ctx, true);
    break;
  case Command::QuickEnding:
    ToggleQuickEnding(ctx);
    break;
  case Command::DisplayLog:
    ToggleDisplayLog(ctx);
    break;
  case Command::StartFortifying:
    ToggleFortifyAtStart(ctx);
    break;
  case Command::RandomSetup:
    ToggleRandomSetup(ctx);
    break;
  case Command::ColourCountries:
    ToggleColourCountries(ctx);
    break;
  case Command::ColourBlindPalette:
    ToggleColourBlindPalette(ctx);
    break;
  // Counted as handled, so the caller does nothing more with it.
  case Command::Communication:
    break; // a hidden item that does nothing
  default:
    return false;
  }
  return true;
}

} // namespace kordanth
