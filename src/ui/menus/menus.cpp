/*
 * Lays the Game part into the bar through a new MenuBarLayout, which the other menu classes then
 * find with MenuBarLayout::Of, so GameMenus must be built first. Each item's trigger, and each
 * key-table key pressed while the bar has the keyboard, is reported through the one triggered
 * signal. Sync copies the game's flags onto the check marks.
 */
#include "ui/menus/menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

#include "ui/menus/key_table_keys.h"
#include "ui/menus/menu_bar_layout.h"

namespace kordanth {

GameMenus::GameMenus(QMenuBar *bar, MenuWindow window)
    : QObject(bar), bar_(bar), layout_(MenuBarLayout::Begin(bar, window)) {
  for (const auto &[item, action] : layout_.Lay(MenuPart::Game)) {
    // Every Game-part row of the table carries a Command, so std::get never meets another
    // alternative here.
    const Command command = std::get<Command>(item);
    connect(action, &QAction::triggered, this, [this, command] { emit triggered(command); });
  }
  bar->installEventFilter(this);
}

// The layout looks the command up with map::at, which throws for a command that has no laid row.
QAction *GameMenus::action(Command command) const { return layout_.action(command); }

bool GameMenus::eventFilter(QObject *watched, QEvent *event) {
  if (watched != bar_ || event->type() != QEvent::KeyPress)
    return false;
  const std::optional<Command> command = KeyTableCommand(*static_cast<QKeyEvent *>(event));
  if (!command)
    return false;
  // Focus elsewhere ends the bar's wait for an access key.
  bar_->window()->setFocus(Qt::OtherFocusReason);
  emit triggered(*command);
  // Returning true keeps the key away from the bar, so it does not open a menu by its access key.
  return true;
}

void GameMenus::Sync(const Game &game) {
  // Some marks are derived from a value. A TransportStep of 5 checks only Step5, and a value other
  // than 1, 2, 5, 10 or 50 checks none of the step items. TradeSooner and TradeLater always get
  // opposite marks.
  const std::pair<Command, bool> marks[] = {
      {Command::CreateScenario, game.ScenarioMode},
      {Command::StartFortifying, game.FortifyAtStart},
      {Command::RandomSetup, game.RandomSetup},
      {Command::QuickEnding, game.QuickEnding},
      {Command::DisplayLog, game.DisplayLog},
      {Command::ColourCountries, game.ColourCountries},
      {Command::ColourBlindPalette, game.ColourBlindPalette},
      {Command::Step1, game.TransportStep == 1},
      {Command::Step2, game.TransportStep == 2},
      {Command::Step5, game.TransportStep == 5},
      {Command::Step10, game.TransportStep == 10},
      {Command::Step50, game.TransportStep == 50},
      {Command::FightTillDeath, game.FightTillDeath},
      {Command::AttackSafe, game.CheckedAttack == AttackStyle::Safe},
      {Command::AttackMedium, game.CheckedAttack == AttackStyle::Medium},
      {Command::AttackAgressive, game.CheckedAttack == AttackStyle::Agressive},
      {Command::DefenceSafe, game.CheckedDefence == DefenceStyle::Safe},
      {Command::DefenceRisky, game.CheckedDefence == DefenceStyle::Risky},
      {Command::TradeSooner, !game.CheckedTradeLate},
      {Command::TradeLater, game.CheckedTradeLate},
  };
  for (const auto &[command, checked] : marks)
    action(command)->setChecked(checked);
}

} // namespace kordanth
