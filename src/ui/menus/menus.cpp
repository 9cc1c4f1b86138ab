#include "ui/menus/menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <vector>

#include "model/display_texts.h"
#include "ui/menus/key_table_keys.h"

namespace kordanth {

namespace {

// One line of the menu tree. A submenu starts a nested list that ends at
// kEnd; a separator has no command.
enum class Kind { Item, Checkable, Separator, HiddenSeparator, Hidden, Submenu, End };

struct Entry {
  Kind kind;
  const char *caption = nullptr;
  Command command = Command::About;
  QKeySequence shortcut = {};
  bool checked = false;
};

Entry Item(const char *caption, Command command, QKeySequence shortcut = {}) {
  return {Kind::Item, caption, command, shortcut};
}
Entry Check(const char *caption, Command command, bool checked, QKeySequence shortcut = {}) {
  return {Kind::Checkable, caption, command, shortcut, checked};
}
Entry Submenu(const char *caption) { return {Kind::Submenu, caption}; }
Entry Separator() { return {Kind::Separator}; }
Entry End() { return {Kind::End}; }

QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

const std::vector<Entry> &MenuTree() {
  static const std::vector<Entry> tree{
      Submenu("&Game"),
      Item("&New Game", Command::NewGame, Qt::Key_F2),
      Item("&Resume Last Game", Command::ResumeLastGame),
      Separator(),
      Item("L&oad Game", Command::LoadGame, Ctrl(Qt::Key_O)),
      Item("Save &Game", Command::SaveGame, Ctrl(Qt::Key_G)),
      Separator(),
      Item("L&oad Scenario", Command::LoadScenario),
      Check("&Create Scenario", Command::CreateScenario, false),
      Separator(),
      Item("&Stats", Command::Stats, Qt::Key_F3),
      {Kind::HiddenSeparator},
      {Kind::Hidden, "Co&mmunication", Command::Communication},
      Separator(),
      Item("E&xit", Command::Exit, Qt::Key_F12),
      End(),
      Submenu("&Prefs"),
      Check("S&tart Fortifying", Command::StartFortifying, false),
      Check("&Random Setup", Command::RandomSetup, true),
      Separator(),
      Check("Quic&k Ending", Command::QuickEnding, false, Qt::Key_F5),
      Check("&Display Turn Log", Command::DisplayLog, true),
      Separator(),
      Check("&Colour Countries", Command::ColourCountries, false, Qt::Key_F6),
      End(),
      Submenu("&Options"),
      Submenu("&Step"),
      Check("1", Command::Step1, true),
      Check("2", Command::Step2, false),
      Check("5", Command::Step5, false),
      Check("10", Command::Step10, false),
      Check("50", Command::Step50, false),
      End(),
      Separator(),
      Check("&Fight till Death", Command::FightTillDeath, false, Ctrl(Qt::Key_D)),
      Separator(),
      Submenu("&Attack"),
      Check(kAttackCaptions[0], Command::AttackSafe, false, Ctrl(Qt::Key_Z)),
      Check(kAttackCaptions[1], Command::AttackMedium, false, Ctrl(Qt::Key_A)),
      Check(kAttackCaptions[2], Command::AttackAgressive, true, Ctrl(Qt::Key_Q)),
      End(),
      Separator(),
      Submenu("&Defense"),
      Check(kDefenceCaptions[0], Command::DefenceSafe, false, Ctrl(Qt::Key_X)),
      Check(kDefenceCaptions[1], Command::DefenceRisky, true, Ctrl(Qt::Key_S)),
      End(),
      Separator(),
      Submenu("&Cards"),
      Check("Trade Sooner", Command::TradeSooner, true, Ctrl(Qt::Key_F)),
      Check("Trade Later", Command::TradeLater, false, Ctrl(Qt::Key_V)),
      End(),
      End(),
      Submenu("&Help"),
      Item("&About", Command::About, Qt::Key_F1),
      End(),
  };
  return tree;
}

} // namespace

GameMenus::GameMenus(QMenuBar *bar) : QObject(bar), bar_(bar) {
  std::vector<QMenu *> open;
  for (const Entry &entry : MenuTree()) {
    QMenu *menu = open.empty() ? nullptr : open.back();
    switch (entry.kind) {
    case Kind::Submenu:
      open.push_back(menu ? menu->addMenu(QString::fromUtf8(entry.caption))
                          : bar->addMenu(QString::fromUtf8(entry.caption)));
      break;
    case Kind::End:
      open.pop_back();
      break;
    case Kind::Separator:
      menu->addSeparator();
      break;
    case Kind::HiddenSeparator:
      hiddenSeparator_ = menu->addSeparator();
      hiddenSeparator_->setVisible(false);
      break;
    default: {
      QAction *action = menu->addAction(QString::fromUtf8(entry.caption));
      action->setShortcut(entry.shortcut);
      action->setCheckable(entry.kind == Kind::Checkable);
      action->setChecked(entry.checked);
      action->setVisible(entry.kind != Kind::Hidden);
      const Command command = entry.command;
      connect(action, &QAction::triggered, this, [this, command] { emit triggered(command); });
      actions_[command] = action;
    }
    }
  }
  bar->installEventFilter(this);
}

bool GameMenus::eventFilter(QObject *watched, QEvent *event) {
  if (watched != bar_ || event->type() != QEvent::KeyPress)
    return false;
  const std::optional<Command> command = KeyTableCommand(*static_cast<QKeyEvent *>(event));
  if (!command)
    return false;
  // Focus elsewhere ends the bar's wait for an access key.
  bar_->window()->setFocus(Qt::OtherFocusReason);
  emit triggered(*command);
  return true;
}

void GameMenus::Sync(const Game &game) {
  const std::pair<Command, bool> marks[] = {
      {Command::CreateScenario, game.ScenarioMode},
      {Command::StartFortifying, game.FortifyAtStart},
      {Command::RandomSetup, game.RandomSetup},
      {Command::QuickEnding, game.QuickEnding},
      {Command::DisplayLog, game.DisplayLog},
      {Command::ColourCountries, game.ColourCountries},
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
