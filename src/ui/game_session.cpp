#include "ui/game_session.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "model/about_text.h"
#include "play/game_commands.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/statistics.h"
#include "ui/key_table_keys.h"
#include "ui/main_window.h"
#include "ui/map_guide.h"
#include "ui/menus.h"

namespace kordanth {

GameSession::GameSession(MainWindow &window, Game &game, Generator &gen, SettingsStore &settings,
                         const QString &autosavePath)
    : QObject(&window), window_(window), settings_(settings),
      ui_(window, game), ctx_{game, ui_, gen}, autosave_(autosavePath), driver_(ctx_),
      mouse_(window, ctx_, [this] { ResumeIfTurnEnded(); }), tradeInClicks_(window, ctx_) {
  ui_.SyncMenus();
  connect(&menus(), &GameMenus::triggered, this, &GameSession::Run);
  connect(&driver_, &RoundDriver::turnPlayed, this,
          [this] { autosave_.Keep(ctx_.game, ctx_.gen); });
  connect(window.endButton(), &QPushButton::clicked, this, [this] {
    if (!HumanTurnRunning(ctx_.game))
      return;
    EndTurnAction(ctx_);
    ResumeIfTurnEnded();
  });
  guide_ = new MapGuide(window, game);
  window.installEventFilter(this);
}

void GameSession::ResumeIfTurnEnded() {
  if (HumanTurnEnded(ctx_.game))
    driver_.PlayOn();
}

void GameSession::Begin() {
  const bool resume =
      autosave_.Exists() && ui_.Message("A game was left unfinished. Resume it?", kAppTitle,
                                        Buttons::YesNo, Icon::Question) == Answer::Yes;
  Run(resume ? Command::ResumeLastGame : Command::NewGame);
}

void GameSession::Run(Command command) {
  const RoundDriver::Hold noTurnsMeanwhile(driver_);
  if (!RunOptionCommand(ctx_, command))
    RunGameCommand(command);
  else if (command == Command::StartFortifying || command == Command::RandomSetup)
    NewGameCommand(ctx_);
  ui_.SyncMenus();
}

void GameSession::RunGameCommand(Command command) {
  switch (command) {
  case Command::NewGame:
    NewGameCommand(ctx_);
    break;
  case Command::ResumeLastGame:
    ResumeGameCommand(ctx_, QFile::encodeName(autosave_.path()).toStdString());
    break;
  case Command::LoadGame:
    LoadGameCommand(ctx_);
    break;
  case Command::SaveGame:
    SaveGameCommand(ctx_);
    break;
  case Command::LoadScenario:
    LoadScenarioCommand(ctx_);
    break;
  case Command::CreateScenario:
    CreateScenarioCommand(ctx_);
    break;
  case Command::Stats:
    StatsCommand(ctx_);
    break;
  case Command::Exit:
    window_.close();
    break;
  case Command::About:
    ui_.Message(AboutText(), kAppTitle, Buttons::Ok, Icon::Information);
    break;
  default:
    break;
  }
}

bool GameSession::eventFilter(QObject *watched, QEvent *event) {
  if (watched == &window_ && event->type() == QEvent::Close) {
    driver_.Stop();
    autosave_.Keep(ctx_.game, ctx_.gen);
    SaveSettings(ctx_.game, settings_);
    return false;
  }
  if (event->type() != QEvent::KeyPress)
    return false;
  const std::optional<Command> command = KeyTableCommand(*static_cast<QKeyEvent *>(event));
  if (!command)
    return false;
  Run(*command);
  return true;
}

} // namespace kordanth
