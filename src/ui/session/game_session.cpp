#include "ui/session/game_session.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "expert/expert_planner.h"
#include "model/about_text.h"
#include "model/front_end.h"
#include "net/host_front_end.h"
#include "net/join_code.h"
#include "play/commands.h"
#include "play/game_commands.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/statistics.h"
#include "storage/saved_game.h"
#include "storage/settings.h"
#include "ui/board/battle_panel.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/dialogs/game_log.h"
#include "ui/front_end/window_front_end.h"
#include "ui/guide/first_game_guide.h"
#include "ui/help/handbook_menu.h"
#include "ui/input/map_guide.h"
#include "ui/input/map_mouse.h"
#include "ui/input/trade_in_clicks.h"
#include "ui/menus/key_table_keys.h"
#include "ui/menus/menus.h"
#include "ui/menus/network_menus.h"
#include "ui/menus/window_menus.h"
#include "ui/network/client_session.h"
#include "ui/network/host_dialog.h"
#include "ui/network/network_hosting.h"
#include "ui/replay/paced_front_end.h"
#include "ui/replay/replay_view.h"
#include "ui/replay/round_driver.h"
#include "ui/replay/round_skip.h"
#include "ui/replay/turn_replay.h"
#include "ui/session/autosave.h"
#include "ui/settings/join_settings.h"
#include "ui/settings/language_menus.h"
#include "ui/settings/window_settings.h"
#include "ui/settings/window_shape.h"
#include "ui/sound/sound_menus.h"
#include "ui/sound/sounding_front_end.h"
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
  case Command::ColourBlindPalette:
  case Command::About:
    return true;
  default:
    return false;
  }
}

// A turn of the main phase with nothing but the turn's own armies to place,
// outside a scenario: the turn the first-game guide speaks of.
bool NormalTurn(const Game &game) {
  return game.Phase == GamePhase::Main && !game.ScenarioMode &&
         game.Players[game.Loop.WaitingSeat].StartArmiesLeft == 0;
}

// A game on the board that hosting may go on with.
bool BoardGameGoesOn(const Game &game) {
  return game.Loop.Running && GameUnderWay(game) && !game.ScenarioMode;
}

} // namespace

// Everything the session owns, in the order it is built; whatever holds the
// context is declared after it, so that it goes first.
struct GameSession::Parts {
  Parts(GameSession &session, MainWindow &window, Game &game, Generator &gen,
        SettingsStore &settings, const QString &autosavePath, SoundOutput *sound);

  MainWindow &window;
  SettingsStore &settings;
  WindowSettings windowSettings;
  WindowFrontEnd ui;
  TimerStepClock clock;
  TurnReplay replay;
  GameLog *log;               // the window's
  WindowMenus *windowMenus;   // the menu bar's
  NetworkMenus *networkMenus; // the menu bar's
  ReplayView replayView;
  NullSoundOutput silence;
  SoundingFrontEnd sounding;
  SoundMenus *soundMenus;       // the menu bar's
  LanguageMenus *languageMenus; // the menu bar's
  PacedFrontEnd paced;
  HostFrontEnd hostUi;
  // Plays the Expert seats of ctx, on every core; the round driver thinks
  // with it on its worker.
  ExpertPlanner planner;
  Context ctx;
  Autosave autosave;
  // These hold ctx and go before it.
  RoundDriver driver;
  MapMouse mouse;
  TradeInClicks tradeInClicks;
  MapGuide *guide = nullptr; // the window's
  // The window's, made when first shown: nothing of it at start-up.
  FirstGameGuide *firstGameGuide = nullptr;
  bool guideOffered = false; // this run
  std::unique_ptr<NetworkHosting> hosting;
  std::unique_ptr<RoundSkip> roundSkip;
  std::optional<RoundDriver::Hold> replayHold;
  // While the players of a hosted game gather.
  std::optional<RoundDriver::Hold> lobbyHold;
};

GameSession::Parts::Parts(GameSession &session, MainWindow &window, Game &game, Generator &gen,
                          SettingsStore &settings, const QString &autosavePath, SoundOutput *sound)
    : window(window), settings(settings), windowSettings(LoadWindowSettings(settings)),
      ui(window, game), replay(clock), log(new GameLog(game, &window)),
      windowMenus(new WindowMenus(window.menuBar())),
      networkMenus(new NetworkMenus(window.menuBar())), replayView(replay, ui, window, game),
      sounding(ui, game, replay, sound ? *sound : silence),
      soundMenus(new SoundMenus(window.menuBar())),
      languageMenus(new LanguageMenus(window.menuBar())), paced(sounding, game, replay, *log),
      hostUi(game, paced, {}, [this](int seat) { return hosting->GivenAnswer(seat); }),
      planner(WindowExpertSettings()), ctx{game, hostUi, gen, &planner},
      autosave(autosavePath,
               [this](const std::string &why) {
                 ui.ShowHint(QCoreApplication::translate(
                                 "GameSession", "The game in progress could not be kept: %1")
                                 .arg(QString::fromStdString(why))
                                 .toStdString());
               }),
      driver(ctx, PlannerThinker(planner)),
      mouse(
          window, ctx, [&session] { session.AfterMapAction(); },
          [&session] { return session.LocalTurnWaits(); }),
      tradeInClicks(
          window, ctx, [&session] { return session.LocalTurnWaits(); },
          [&session] { session.KeepGame(); }) {}

GameSession::GameSession(MainWindow &window, Game &game, Generator &gen, SettingsStore &settings,
                         const QString &autosavePath, SoundOutput *sound)
    : d_(std::make_unique<Parts>(*this, window, game, gen, settings, autosavePath, sound)) {
  d_->ui.SyncMenus();
  new BattlePanel(window.board());
  new HandbookMenu(window);
  connect(&menus(), &GameMenus::triggered, this, &GameSession::Run);
  connect(&d_->driver, &RoundDriver::turnPlayed, this, [this] {
    KeepGame();
    if (d_->roundSkip->Skipping())
      d_->replay.SkipToEnd();
    else
      ReplaySteps();
    d_->sounding.TurnPlayed(LocalTurnWaits());
    d_->roundSkip->Refresh();
    d_->hosting->SendState();
    GuideFollowsGame();
  });
  connect(&d_->replay, &TurnReplay::finished, this, [this] {
    d_->replayHold.reset();
    GuideFollowsGame();
  });
  connect(d_->windowMenus, &WindowMenus::speedChosen, this, &GameSession::ChooseSpeed);
  connect(d_->windowMenus, &WindowMenus::gameLogToggled, this, &GameSession::ShowGameLog);
  d_->windowMenus->ServeFullScreen(window);
  connect(d_->windowMenus->guideAction(), &QAction::triggered, this, &GameSession::ShowGuide);
  connect(&window, &MainWindow::scaleChanged, d_->log, &GameLog::SetScale);
  connect(d_->log, &GameLog::closedByUser, this, [this] {
    d_->windowSettings.gameLogOpen = false;
    d_->windowMenus->ShowGameLogOpen(false);
  });
  ChooseSpeed(d_->windowSettings.speed);
  connect(d_->soundMenus, &SoundMenus::soundToggled, this, &GameSession::TurnSoundOn);
  connect(d_->soundMenus, &SoundMenus::volumeChosen, this, &GameSession::ChooseVolume);
  TurnSoundOn(d_->windowSettings.sound);
  ChooseVolume(d_->windowSettings.soundVolume);
  d_->languageMenus->ShowLanguage(d_->windowSettings.language);
  connect(d_->languageMenus, &LanguageMenus::languageChosen, this, &GameSession::ChooseLanguage);
  window.board()->installEventFilter(this);
  for (int country = 0; country < kCountries; ++country)
    window.country(country)->installEventFilter(this);
  connect(window.endButton(), &QPushButton::clicked, this, [this] {
    if (!LocalTurnWaits())
      return;
    EndTurnAction(d_->ctx);
    ResumeIfTurnEnded();
    d_->hosting->SendState();
  });
  d_->guide = new MapGuide(window, game);
  connect(&d_->driver.thinking(), &ExpertThinking::markShown, d_->guide->statusLine(),
          &StatusLine::SetThinking);
  // On the status line the guide has put under the board.
  d_->roundSkip = std::make_unique<RoundSkip>(window, game, d_->replay, d_->paced);
  window.endButton()->installEventFilter(this);
  d_->hosting = std::make_unique<NetworkHosting>(window, d_->ctx, d_->hostUi);
  connect(d_->hosting.get(), &NetworkHosting::actionApplied, this, &GameSession::AfterRemoteAction);
  connect(d_->hosting.get(), &NetworkHosting::takeOverChosen, this, &GameSession::TakeOver);
  connect(d_->hosting.get(), &NetworkHosting::turnRanOut, this, [this](int seat, bool toComputer) {
    if (toComputer)
      TakeOver(seat);
    else
      AfterRemoteAction();
  });
  connect(d_->hosting.get(), &NetworkHosting::startChosen, this, &GameSession::StartHostedGame);
  connect(d_->hosting.get(), &NetworkHosting::lobbyCancelled, this, &GameSession::StopHosting);
  connect(d_->networkMenus->hostAction(), &QAction::triggered, this, &GameSession::ShowHostDialog);
  // The joined game has a window of its own; this one's game stays as it is.
  connect(d_->networkMenus->joinAction(), &QAction::triggered, this, [this] {
    JoinNetworkGameFromWindow(&d_->window, d_->window.dataFolder(), d_->ctx.game, d_->settings);
  });
  window.installEventFilter(this);
  RestoreWindowShape(window, d_->windowSettings);
}

GameSession::~GameSession() = default;

Context &GameSession::context() { return d_->ctx; }
WindowFrontEnd &GameSession::frontEnd() { return d_->ui; }
GameMenus &GameSession::menus() { return d_->ui.menus(); }
MapMouse &GameSession::mapMouse() { return d_->mouse; }
RoundDriver &GameSession::driver() { return d_->driver; }
MapGuide &GameSession::guide() { return *d_->guide; }
TurnReplay &GameSession::replay() { return d_->replay; }
RoundSkip &GameSession::roundSkip() { return *d_->roundSkip; }
GameLog &GameSession::gameLog() { return *d_->log; }
WindowMenus &GameSession::windowMenus() { return *d_->windowMenus; }
NetworkMenus &GameSession::networkMenus() { return *d_->networkMenus; }
SoundMenus &GameSession::soundMenus() { return *d_->soundMenus; }
NetworkHosting &GameSession::hosting() { return *d_->hosting; }
const WindowSettings &GameSession::windowSettings() const { return d_->windowSettings; }
FirstGameGuide *GameSession::firstGameGuide() { return d_->firstGameGuide; }

bool GameSession::LocalTurnWaits() const {
  const Game &game = d_->ctx.game;
  return HumanTurnRunning(game) && !(d_->hosting && d_->hosting->Remote(game.Loop.WaitingSeat));
}

std::optional<std::string> GameSession::HostGame(const HostChoice &choice) {
  if (auto error = GatherPlayers(choice))
    return error;
  StartHostedGame();
  return std::nullopt;
}

std::optional<std::string> GameSession::GatherPlayers(const HostChoice &choice) {
  const RoundDriver::Hold noTurnsMeanwhile(d_->driver);
  d_->driver.AbandonThinking();
  Game &game = d_->ctx.game;
  if (std::none_of(choice.remote.begin(), choice.remote.end(), [](bool remote) { return remote; }))
    return QCoreApplication::translate("GameSession", "choose Remote for at least one seat")
        .toStdString();
  if (choice.keepBoard) {
    if (!BoardGameGoesOn(game))
      return QCoreApplication::translate("GameSession", "no game is under way on the board")
          .toStdString();
    for (int seat = 0; seat < kSeats; ++seat) {
      if (choice.remote[static_cast<std::size_t>(seat)] &&
          game.Players[seat].PType != PlayerType::Human)
        return QCoreApplication::translate("GameSession", "Player %1 is no human seat: only a "
                                                          "human seat can be played from another "
                                                          "machine")
            .arg(seat + 1)
            .toStdString();
    }
  }
  std::string code = choice.code;
  if (code.empty()) {
    const std::optional<std::string> made = MakeJoinSecret();
    if (!made)
      return QCoreApplication::translate("GameSession", "no secure random source for the join code")
          .toStdString();
    code = *made;
  }
  // The port of a game hosted until now may be the one asked for.
  StopHosting();
  if (auto error =
          d_->hosting->Listen(choice.remote, choice.port, code, choice.name, choice.turnClock))
    return error;
  if (!choice.keepBoard) {
    std::array<PlayerType, kSeats> types = choice.types;
    for (int seat = 0; seat < kSeats; ++seat) {
      if (choice.remote[static_cast<std::size_t>(seat)])
        types[static_cast<std::size_t>(seat)] = PlayerType::Human;
    }
    NewGameWithSeats(d_->ctx, types);
    // The lobby shows the seats of the new game.
    d_->hosting->SendLobby();
  }
  // No turn is played until the players are in.
  d_->lobbyHold.emplace(d_->driver);
  d_->ui.SyncMenus();
  return std::nullopt;
}

void GameSession::StartHostedGame() {
  d_->hosting->Begin();
  d_->lobbyHold.reset();
  d_->ui.SyncMenus();
}

std::optional<quint16> GameSession::hostingPort() const { return d_->hosting->Port(); }

void GameSession::ShowHostDialog() {
  if (d_->hosting->lobby() != nullptr) {
    d_->hosting->OpenLobby();
    return;
  }
  const RoundDriver::Hold noTurnsMeanwhile(d_->driver);
  const std::optional<std::string> secret = MakeJoinSecret();
  const HostIdentity *identity = d_->hosting->Identity();
  if (!secret || !identity) {
    d_->ui.Message(
        (secret ? QCoreApplication::translate("GameSession",
                                              "No key and certificate could be made for the "
                                              "host: the game cannot be hosted.")
                : QCoreApplication::translate("GameSession", "No secure random source for the join "
                                                             "code: the game cannot be hosted."))
            .toStdString(),
        kAppTitle, Buttons::Ok, Icon::Critical);
    return;
  }
  const Game &game = d_->ctx.game;
  HostDialog dialog(game, BoardGameGoesOn(game), d_->windowSettings.networkPort,
                    {*secret, FingerprintHalf(identity->Fingerprint().toStdString())},
                    d_->windowSettings.turnClockMinutes, LoadPlayerName(d_->settings), &d_->window);
  if (dialog.exec() != QDialog::Accepted)
    return;
  const HostChoice choice = dialog.choice();
  SavePlayerName(QString::fromStdString(choice.name), d_->settings);
  if (const auto error = GatherPlayers(choice)) {
    d_->ui.Message(QCoreApplication::translate("GameSession", "The game cannot be hosted: %1")
                       .arg(QString::fromStdString(*error))
                       .toStdString(),
                   kAppTitle, Buttons::Ok, Icon::Critical);
    return;
  }
  d_->windowSettings.networkPort = choice.port;
  d_->windowSettings.turnClockMinutes =
      static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(choice.turnClock).count());
  d_->hosting->OpenLobby();
}

void GameSession::StopHosting() {
  d_->hosting->Stop("the host ended the game");
  d_->lobbyHold.reset();
}

void GameSession::TakeOver(int seat) {
  d_->driver.AbandonThinking();
  d_->ctx.game.Players[seat].PType = PlayerType::Hard;
  d_->hosting->GiveUpSeat(seat);
  d_->ctx.ui.UpdateStats(seat);
  AfterRemoteAction();
}

void GameSession::AfterRemoteAction() {
  HandWaitingTurnToComputer(d_->ctx);
  AfterMapAction();
}

void GameSession::ResumeIfTurnEnded() {
  if (HumanTurnEnded(d_->ctx.game))
    d_->driver.PlayOn();
  d_->roundSkip->Refresh();
}

void GameSession::AfterMapAction() {
  KeepGame();
  ReplaySteps();
  ResumeIfTurnEnded();
  d_->hosting->SendState();
  GuideFollowsGame();
}

void GameSession::KeepGame() { d_->autosave.Keep(d_->ctx.game, d_->ctx.gen); }

void GameSession::ReplaySteps() {
  d_->replay.Play();
  if (d_->replay.Playing() && !d_->replayHold)
    d_->replayHold.emplace(d_->driver);
}

void GameSession::ChooseSpeed(ComputerSpeed speed) {
  d_->windowSettings.speed = speed;
  d_->replay.SetSpeed(speed);
  d_->windowMenus->ShowSpeed(speed);
}

void GameSession::TurnSoundOn(bool on) {
  d_->windowSettings.sound = on;
  d_->sounding.SetOn(on);
  d_->soundMenus->ShowSound(on);
}

// The window's texts are laid once, at start-up.
void GameSession::ChooseLanguage(Language language) {
  if (language == d_->windowSettings.language)
    return;
  d_->windowSettings.language = language;
  d_->ui.Message(
      QCoreApplication::translate("GameSession", "The language changes at the next start.")
          .toStdString(),
      kAppTitle, Buttons::Ok, Icon::Information);
}

void GameSession::ChooseVolume(SoundVolume volume) {
  d_->windowSettings.soundVolume = volume;
  d_->sounding.SetVolume(volume);
  d_->soundMenus->ShowVolume(volume);
}

void GameSession::ShowGameLog(bool open) {
  d_->windowSettings.gameLogOpen = open;
  d_->windowMenus->ShowGameLogOpen(open);
  if (open)
    d_->log->Open(d_->windowSettings.gameLogGeometry);
  else
    d_->log->hide();
}

void GameSession::ShowGuide() {
  if (d_->firstGameGuide == nullptr) {
    d_->firstGameGuide = new FirstGameGuide(d_->window, d_->ctx.game);
    d_->firstGameGuide->SetDontShowAgain(!d_->windowSettings.firstGameGuide);
    connect(d_->firstGameGuide, &FirstGameGuide::closed, this, &GameSession::KeepGuideChoice);
  }
  d_->firstGameGuide->Show();
}

void GameSession::GuideFollowsGame() {
  if (d_->firstGameGuide != nullptr)
    d_->firstGameGuide->Refresh();
  if (d_->guideOffered || !d_->windowSettings.firstGameGuide || d_->replay.Playing() ||
      !LocalTurnWaits() || !NormalTurn(d_->ctx.game))
    return;
  d_->guideOffered = true;
  ShowGuide();
}

void GameSession::KeepGuideChoice(bool dontShowAgain) {
  if (d_->windowSettings.firstGameGuide != dontShowAgain)
    return;
  d_->windowSettings.firstGameGuide = !dontShowAgain;
  // At once, as the player asked: a run that ends unexpectedly keeps it too.
  SaveWindowSettings(d_->windowSettings, d_->settings);
}

void GameSession::Begin() {
  // Now that the window has its place, the game log opens beside it.
  ShowGameLog(d_->windowSettings.gameLogOpen);
  const bool resume = d_->autosave.Exists() &&
                      d_->ui.Message(QCoreApplication::translate(
                                         "GameSession", "A game was left unfinished. Resume it?")
                                         .toStdString(),
                                     kAppTitle, Buttons::YesNo, Icon::Question) == Answer::Yes;
  Run(resume ? Command::ResumeLastGame : Command::NewGame);
}

void GameSession::Run(Command command) {
  const RoundDriver::Hold noTurnsMeanwhile(d_->driver);
  if (!OnlyReadsTheGame(command))
    d_->driver.AbandonThinking();
  if (RunOptionCommand(d_->ctx, command)) {
    if (command == Command::StartFortifying || command == Command::RandomSetup)
      RunReplacing([this] { NewGameCommand(d_->ctx); });
  } else if (MayReplaceGame(command)) {
    RunReplacing([this, command] { RunGameCommand(command); });
  } else {
    RunGameCommand(command);
  }
  d_->ui.SyncMenus();
  KeepGame();
  d_->roundSkip->Refresh();
  d_->hosting->SendState();
  GuideFollowsGame();
}

// A command that leaves the game as it was (a dialog cancelled, a file
// refused) keeps it hosted.
void GameSession::RunReplacing(const std::function<void()> &command) {
  if (!d_->hosting->Active()) {
    command();
    return;
  }
  const std::string before = ExactSavedGameText(d_->ctx.game, d_->ctx.gen);
  command();
  if (ExactSavedGameText(d_->ctx.game, d_->ctx.gen) != before)
    StopHosting();
}

void GameSession::RunGameCommand(Command command) {
  switch (command) {
  case Command::NewGame:
    NewGameCommand(d_->ctx);
    break;
  case Command::ResumeLastGame:
    d_->autosave.Finish();
    ResumeGameCommand(d_->ctx, QFile::encodeName(d_->autosave.path()).toStdString());
    break;
  case Command::LoadGame:
    LoadGameCommand(d_->ctx);
    break;
  case Command::SaveGame:
    SaveGameCommand(d_->ctx);
    break;
  case Command::LoadScenario:
    LoadScenarioCommand(d_->ctx);
    break;
  case Command::CreateScenario:
    CreateScenarioCommand(d_->ctx);
    break;
  case Command::Stats:
    StatsCommand(d_->ctx);
    break;
  case Command::Exit:
    d_->window.close();
    break;
  case Command::About:
    d_->ui.Message(AboutText(), kAppTitle, Buttons::Ok, Icon::Information);
    break;
  default:
    break;
  }
}

bool GameSession::eventFilter(QObject *watched, QEvent *event) {
  if (watched == &d_->window && event->type() == QEvent::Close) {
    StopHosting();
    d_->driver.Stop();
    d_->replay.Drop();
    KeepGame();
    // The program may end as soon as the window has closed.
    d_->autosave.Finish();
    SaveSettings(d_->ctx.game, d_->settings);
    if (d_->firstGameGuide != nullptr && d_->firstGameGuide->shown())
      d_->windowSettings.firstGameGuide = !d_->firstGameGuide->dontShowAgain();
    if (const auto place = d_->log->placeToKeep())
      d_->windowSettings.gameLogGeometry = place;
    KeepWindowShape(d_->window, d_->windowSettings);
    SaveWindowSettings(d_->windowSettings, d_->settings);
    d_->log->close();
    return false;
  }
  // A click on the board shows the end of a replay at once and then acts;
  // Space skips the computer turns while they play, also when the End Turn
  // button has the keyboard; any other key only ends the replay, except
  // Escape, which leaves the program at once as the Exit item does (in full
  // screen it first leaves full screen).
  const bool replaying = d_->replay.Playing();
  if (event->type() == QEvent::MouseButtonPress && replaying)
    d_->replay.SkipToEnd();
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto &key = *static_cast<QKeyEvent *>(event);
  if (key.key() == Qt::Key_Space && (watched == &d_->window || watched == d_->window.endButton()) &&
      d_->roundSkip->Start())
    return true;
  if (watched != &d_->window)
    return false;
  if (key.key() == Qt::Key_Escape && d_->window.LeaveFullScreen())
    return true;
  if (replaying && key.key() == Qt::Key_Escape) {
    // No box of the turn stands in the way out.
    d_->replay.Drop();
  } else if (replaying) {
    d_->replay.SkipToEnd();
    return true;
  }
  const std::optional<Command> command = KeyTableCommand(key);
  if (!command)
    return false;
  Run(*command);
  return true;
}

} // namespace kordanth
