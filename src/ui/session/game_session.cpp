#include "ui/session/game_session.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "model/about_text.h"
#include "net/join_code.h"
#include "play/game_commands.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/statistics.h"
#include "storage/saved_game.h"
#include "ui/board/battle_panel.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/input/map_guide.h"
#include "ui/menus/key_table_keys.h"
#include "ui/menus/menus.h"
#include "ui/network/client_session.h"
#include "ui/network/host_dialog.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

// The commands that may put another game on the board.
bool MayReplaceGame(Command command) {
  switch (command) {
  case Command::NewGame:
  case Command::ResumeLastGame:
  case Command::LoadGame:
  case Command::LoadScenario:
  case Command::CreateScenario:
    return true;
  default:
    return false;
  }
}

// The window's Expert thinks on every core; its moves do not depend on how many.
ExpertSettings WindowExpertSettings() { return {.threads = EveryCore()}; }

// The commands that leave the game as it is, and may run while the next
// turn is thought ahead; every other one abandons the thought first. (Stats
// writes this round's figures, which every seat's turn writes again.)
bool OnlyReadsTheGame(Command command) {
  switch (command) {
  case Command::SaveGame:
  case Command::Stats:
  case Command::ColourCountries:
  case Command::About:
    return true;
  default:
    return false;
  }
}

// A game on the board that hosting may go on with.
bool BoardGameGoesOn(const Game &game) {
  return game.Loop.Running && GameUnderWay(game) && !game.ScenarioMode;
}

} // namespace

GameSession::GameSession(MainWindow &window, Game &game, Generator &gen, SettingsStore &settings,
                         const QString &autosavePath)
    : QObject(&window), window_(window), settings_(settings),
      windowSettings_(LoadWindowSettings(settings)), ui_(window, game), replay_(clock_),
      log_(new GameLog(game, &window)), windowMenus_(new WindowMenus(window.menuBar())),
      networkMenus_(new NetworkMenus(window.menuBar())), replayView_(replay_, ui_, window, game),
      paced_(ui_, game, replay_, *log_),
      hostUi_(game, paced_, {}, [this](int seat) { return hosting_->GivenAnswer(seat); }),
      planner_(WindowExpertSettings()), ctx_{game, hostUi_, gen, &planner_},
      autosave_(autosavePath,
                [this](const std::string &why) {
                  ui_.ShowHint("The game in progress could not be kept: " + why);
                }),
      driver_(ctx_, PlannerThinker(planner_)),
      mouse_(
          window, ctx_, [this] { AfterMapAction(); }, [this] { return LocalTurnWaits(); }),
      tradeInClicks_(
          window, ctx_, [this] { return LocalTurnWaits(); }, [this] { KeepGame(); }) {
  ui_.SyncMenus();
  new BattlePanel(window.board());
  connect(&menus(), &GameMenus::triggered, this, &GameSession::Run);
  connect(&driver_, &RoundDriver::turnPlayed, this, [this] {
    KeepGame();
    if (roundSkip_->Skipping())
      replay_.SkipToEnd();
    else
      ReplaySteps();
    roundSkip_->Refresh();
    hosting_->SendState();
  });
  connect(&replay_, &TurnReplay::finished, this, [this] { replayHold_.reset(); });
  connect(windowMenus_, &WindowMenus::speedChosen, this, &GameSession::ChooseSpeed);
  connect(windowMenus_, &WindowMenus::gameLogToggled, this, &GameSession::ShowGameLog);
  connect(log_, &GameLog::closedByUser, this, [this] {
    windowSettings_.gameLogOpen = false;
    windowMenus_->ShowGameLogOpen(false);
  });
  ChooseSpeed(windowSettings_.speed);
  window.board()->installEventFilter(this);
  for (int country = 0; country < kCountries; ++country)
    window.country(country)->installEventFilter(this);
  connect(window.endButton(), &QPushButton::clicked, this, [this] {
    if (!LocalTurnWaits())
      return;
    EndTurnAction(ctx_);
    ResumeIfTurnEnded();
    hosting_->SendState();
  });
  guide_ = new MapGuide(window, game);
  connect(&driver_.thinking(), &ExpertThinking::markShown, guide_->statusLine(),
          &StatusLine::SetThinking);
  // On the status line the guide has put under the board.
  roundSkip_ = std::make_unique<RoundSkip>(window, game, replay_, paced_);
  window.endButton()->installEventFilter(this);
  hosting_ = std::make_unique<NetworkHosting>(window, ctx_, hostUi_);
  connect(hosting_.get(), &NetworkHosting::actionApplied, this, &GameSession::AfterRemoteAction);
  connect(hosting_.get(), &NetworkHosting::takeOverChosen, this, &GameSession::TakeOver);
  connect(networkMenus_->hostAction(), &QAction::triggered, this, &GameSession::ShowHostDialog);
  // The joined game has a window of its own; this one's game stays as it is.
  connect(networkMenus_->joinAction(), &QAction::triggered, this, [this] {
    JoinNetworkGameFromWindow(&window_, window_.dataFolder(), ctx_.game, settings_);
  });
  window.installEventFilter(this);
}

GameSession::~GameSession() = default;

bool GameSession::LocalTurnWaits() const {
  const Game &game = ctx_.game;
  return HumanTurnRunning(game) && !(hosting_ && hosting_->Remote(game.Loop.WaitingSeat));
}

std::optional<std::string> GameSession::HostGame(const HostChoice &choice) {
  const RoundDriver::Hold noTurnsMeanwhile(driver_);
  driver_.AbandonThinking();
  Game &game = ctx_.game;
  if (std::none_of(choice.remote.begin(), choice.remote.end(), [](bool remote) { return remote; }))
    return "choose Remote for at least one seat";
  if (choice.keepBoard) {
    if (!BoardGameGoesOn(game))
      return "no game is under way on the board";
    for (int seat = 0; seat < kSeats; ++seat) {
      if (choice.remote[static_cast<std::size_t>(seat)] &&
          game.Players[seat].PType != PlayerType::Human)
        return "Player " + std::to_string(seat + 1) +
               " is no human seat: only a human seat can be played from another machine";
    }
  }
  std::string code = choice.code;
  if (code.empty()) {
    const std::optional<std::string> made = MakeJoinCode();
    if (!made)
      return "no secure random source for the join code";
    code = *made;
  }
  // The port of a game hosted until now may be the one asked for.
  StopHosting();
  if (auto error = hosting_->Listen(choice.remote, choice.port, code))
    return error;
  if (!choice.keepBoard) {
    std::array<PlayerType, kSeats> types = choice.types;
    for (int seat = 0; seat < kSeats; ++seat) {
      if (choice.remote[static_cast<std::size_t>(seat)])
        types[static_cast<std::size_t>(seat)] = PlayerType::Human;
    }
    NewGameWithSeats(ctx_, types);
  }
  hosting_->Begin();
  ui_.SyncMenus();
  return std::nullopt;
}

std::optional<quint16> GameSession::hostingPort() const { return hosting_->Port(); }

void GameSession::ShowHostDialog() {
  const RoundDriver::Hold noTurnsMeanwhile(driver_);
  const std::optional<std::string> code = MakeJoinCode();
  if (!code) {
    ui_.Message("No secure random source for the join code: the game cannot be hosted.", kAppTitle,
                Buttons::Ok, Icon::Critical);
    return;
  }
  const Game &game = ctx_.game;
  HostDialog dialog(game, BoardGameGoesOn(game), windowSettings_.networkPort, *code, &window_);
  if (dialog.exec() != QDialog::Accepted)
    return;
  const HostChoice choice = dialog.choice();
  if (const auto error = HostGame(choice)) {
    ui_.Message("The game cannot be hosted: " + *error, kAppTitle, Buttons::Ok, Icon::Critical);
    return;
  }
  windowSettings_.networkPort = choice.port;
}

void GameSession::StopHosting() { hosting_->Stop("the host ended the game"); }

void GameSession::TakeOver(int seat) {
  driver_.AbandonThinking();
  ctx_.game.Players[seat].PType = PlayerType::Hard;
  hosting_->GiveUpSeat(seat);
  ctx_.ui.UpdateStats(seat);
  AfterRemoteAction();
}

void GameSession::AfterRemoteAction() {
  HandWaitingTurnToComputer(ctx_);
  AfterMapAction();
}

void GameSession::ResumeIfTurnEnded() {
  if (HumanTurnEnded(ctx_.game))
    driver_.PlayOn();
  roundSkip_->Refresh();
}

void GameSession::AfterMapAction() {
  KeepGame();
  ReplaySteps();
  ResumeIfTurnEnded();
  hosting_->SendState();
}

void GameSession::KeepGame() { autosave_.Keep(ctx_.game, ctx_.gen); }

void GameSession::ReplaySteps() {
  replay_.Play();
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
  if (open)
    log_->Open(windowSettings_.gameLogGeometry);
  else
    log_->hide();
}

void GameSession::Begin() {
  // Now that the window has its place, the game log opens beside it.
  ShowGameLog(windowSettings_.gameLogOpen);
  const bool resume =
      autosave_.Exists() && ui_.Message("A game was left unfinished. Resume it?", kAppTitle,
                                        Buttons::YesNo, Icon::Question) == Answer::Yes;
  Run(resume ? Command::ResumeLastGame : Command::NewGame);
}

void GameSession::Run(Command command) {
  const RoundDriver::Hold noTurnsMeanwhile(driver_);
  if (!OnlyReadsTheGame(command))
    driver_.AbandonThinking();
  if (RunOptionCommand(ctx_, command)) {
    if (command == Command::StartFortifying || command == Command::RandomSetup)
      RunReplacing([this] { NewGameCommand(ctx_); });
  } else if (MayReplaceGame(command)) {
    RunReplacing([this, command] { RunGameCommand(command); });
  } else {
    RunGameCommand(command);
  }
  ui_.SyncMenus();
  KeepGame();
  roundSkip_->Refresh();
  hosting_->SendState();
}

// A command that leaves the game as it was (a dialog cancelled, a file
// refused) keeps it hosted.
void GameSession::RunReplacing(const std::function<void()> &command) {
  if (!hosting_->Active()) {
    command();
    return;
  }
  const std::string before = ExactSavedGameText(ctx_.game, ctx_.gen);
  command();
  if (ExactSavedGameText(ctx_.game, ctx_.gen) != before)
    StopHosting();
}

void GameSession::RunGameCommand(Command command) {
  switch (command) {
  case Command::NewGame:
    NewGameCommand(ctx_);
    break;
  case Command::ResumeLastGame:
    autosave_.Finish();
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
    StopHosting();
    driver_.Stop();
    replay_.Drop();
    KeepGame();
    // The program may end as soon as the window has closed.
    autosave_.Finish();
    SaveSettings(ctx_.game, settings_);
    if (const auto place = log_->placeToKeep())
      windowSettings_.gameLogGeometry = place;
    SaveWindowSettings(windowSettings_, settings_);
    log_->close();
    return false;
  }
  // A click on the board shows the end of a replay at once and then acts;
  // Space skips the computer turns while they play, also when the End Turn
  // button has the keyboard; any other key only ends the replay, except
  // Escape, which leaves the program at once as the Exit item does.
  const bool replaying = replay_.Playing();
  if (event->type() == QEvent::MouseButtonPress && replaying)
    replay_.SkipToEnd();
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto &key = *static_cast<QKeyEvent *>(event);
  if (key.key() == Qt::Key_Space && (watched == &window_ || watched == window_.endButton()) &&
      roundSkip_->Start())
    return true;
  if (watched != &window_)
    return false;
  if (replaying && key.key() == Qt::Key_Escape) {
    // No box of the turn stands in the way out.
    replay_.Drop();
  } else if (replaying) {
    replay_.SkipToEnd();
    return true;
  }
  const std::optional<Command> command = KeyTableCommand(key);
  if (!command)
    return false;
  Run(*command);
  return true;
}

} // namespace kordanth
