/*
 * Wires the playing window to one game. The constructor connects menu commands to Run, finished
 * turns to the autosave and the replay, and window-menu choices to the speed and game-log
 * handlers. It also filters events on the board, every country label and the window itself.
 * Replays and commands both take a RoundDriver::Hold, so no turn is played while steps are shown
 * or a command is working on the game. Begin is meant to be called once the window is placed.
 */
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
#include "ui/battle_panel.h"
#include "ui/key_table_keys.h"
#include "ui/main_window.h"
#include "ui/map_board.h"
#include "ui/map_guide.h"
#include "ui/menus.h"
#include "ui/outlined_label.h"

namespace kordanth {

// Members are built in declared order, not in this list's order. ctx_ needs paced_, and driver_,
// mouse_ and tradeInClicks_ need ctx_, so they must stay declared after it.
GameSession::GameSession(MainWindow &window, Game &game, Generator &gen, SettingsStore &settings,
                         const QString &autosavePath)
    : QObject(&window), window_(window), settings_(settings),
      windowSettings_(LoadWindowSettings(settings)), ui_(window, game), replay_(clock_),
      log_(new GameLog(game, &window)), windowMenus_(new WindowMenus(window.menuBar())),
      replayView_(replay_, ui_, window, game),
      paced_(ui_, game, replay_, *log_), ctx_{game, paced_, gen}, autosave_(autosavePath),
      driver_(ctx_), mouse_(window, ctx_, [this] { AfterMapAction(); }),
      tradeInClicks_(window, ctx_) {
  ui_.SyncMenus();
  // Parented to the board; the front end finds it later by findChild.
  new BattlePanel(window.board());
  connect(&menus(), &GameMenus::triggered, this, &GameSession::Run);
  connect(&driver_, &RoundDriver::turnPlayed, this, [this] {
    // Each finished turn is autosaved first, and then its steps are replayed.
    autosave_.Keep(ctx_.game, ctx_.gen);
    ReplaySteps();
  });
  // Dropping the hold lets the driver play on once the replay is over.
  connect(&replay_, &TurnReplay::finished, this, [this] { replayHold_.reset(); });
  connect(windowMenus_, &WindowMenus::speedChosen, this, &GameSession::ChooseSpeed);
  connect(windowMenus_, &WindowMenus::gameLogToggled, this, &GameSession::ShowGameLog);
  connect(log_, &GameLog::closedByUser, this, [this] {
    windowSettings_.gameLogOpen = false;
    windowMenus_->ShowGameLogOpen(false);
  });
  ChooseSpeed(windowSettings_.speed);
  // Board and label events let a click skip a replay; window events carry the keys and the close.
  window.board()->installEventFilter(this);
  for (int country = 0; country < kCountries; ++country)
    window.country(country)->installEventFilter(this);
  connect(window.endButton(), &QPushButton::clicked, this, [this] {
    if (!HumanTurnRunning(ctx_.game))
      return;
    EndTurnAction(ctx_);
    // EndTurnAction may leave the turn running, and the driver resumes only if the turn did end.
    ResumeIfTurnEnded();
  });
  guide_ = new MapGuide(window, game);
  window.installEventFilter(this);
}

void GameSession::ResumeIfTurnEnded() {
  if (HumanTurnEnded(ctx_.game))
    driver_.PlayOn();
}

void GameSession::AfterMapAction() {
  ReplaySteps();
  ResumeIfTurnEnded();
}

void GameSession::ReplaySteps() {
  replay_.Play();
  // Only the first replay takes a hold; further steps during playback reuse it, and finished drops
  // it.
  if (replay_.Playing() && !replayHold_)
    replayHold_.emplace(driver_);
}

void GameSession::ChooseSpeed(ComputerSpeed speed) {
  windowSettings_.speed = speed;
  replay_.SetSpeed(speed);
  windowMenus_->ShowSpeed(speed);
}

void GameSession::ShowGameLog(bool open) {
  windowSettings_.gameLogOpen = open;
  windowMenus_->ShowGameLogOpen(open);
  // Placed only when a hidden log opens, so a log the player moved keeps its spot.
  if (open && !log_->isVisible()) {
    // Beside the main window, where it hides nothing of the board.
    log_->move(window_.frameGeometry().topRight() + QPoint(8, 0));
  }
  log_->setVisible(open);
}

void GameSession::Begin() {
  // Now that the window has its place, the game log opens beside it.
  ShowGameLog(windowSettings_.gameLogOpen);
  // Without an autosave there is no question, and a new game starts.
  const bool resume =
      autosave_.Exists() && ui_.Message("A game was left unfinished. Resume it?", kAppTitle,
                                        Buttons::YesNo, Icon::Question) == Answer::Yes;
  Run(resume ? Command::ResumeLastGame : Command::NewGame);
}

void GameSession::Run(Command command) {
  const RoundDriver::Hold noTurnsMeanwhile(driver_);
  // Option commands are tried first; these two options also start a new game at once.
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
    // encodeName gives the path in the local file-system encoding for the std::string API.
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
    // The driver is stopped before saving, so that no turn changes the game mid-save. Returning
    // false lets the close go ahead.
    driver_.Stop();
    autosave_.Keep(ctx_.game, ctx_.gen);
    SaveSettings(ctx_.game, settings_);
    SaveWindowSettings(windowSettings_, settings_);
    log_->close();
    return false;
  }
  // A click on the board shows the end of a replay at once and then acts;
  // a key only ends the replay, except Escape, which leaves the program at
  // once as the Exit item does.
  const bool replaying = replay_.Playing();
  // A press skips the replay but still reaches its target, because non-key events return false
  // below.
  if (event->type() == QEvent::MouseButtonPress && replaying)
    replay_.SkipToEnd();
  if (event->type() != QEvent::KeyPress || watched != &window_)
    return false;
  const auto &key = *static_cast<QKeyEvent *>(event);
  if (replaying) {
    replay_.SkipToEnd();
    if (key.key() != Qt::Key_Escape)
      return true;
  }
  const std::optional<Command> command = KeyTableCommand(key);
  // Keys with no table entry pass on to the window.
  if (!command)
    return false;
  Run(*command);
  return true;
}

} // namespace kordanth
