#include "ui/network/client_session.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include <chrono>
#include <deque>
#include <utility>

#include "cards/cards.h"
#include "model/front_end.h"
#include "model/number_text.h"
#include "net/game_client.h"
#include "net/remote_action.h"
#include "play/game_display.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "storage/atomic_file.h"
#include "storage/file_lookup.h"
#include "storage/saved_game.h"
#include "storage/settings.h"
#include "ui/board/battle_panel.h"
#include "ui/board/info_popup.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/dialogs/game_log.h"
#include "ui/front_end/window_front_end.h"
#include "ui/help/handbook_menu.h"
#include "ui/input/map_guide.h"
#include "ui/input/map_mouse.h"
#include "ui/input/trade_in_clicks.h"
#include "ui/menus/menus.h"
#include "ui/menus/window_menus.h"
#include "ui/network/chat_panel.h"
#include "ui/network/join_dialog.h"
#include "ui/network/lobby_window.h"
#include "ui/network/state_replay.h"
#include "ui/network/turn_countdown.h"
#include "ui/replay/replay_view.h"
#include "ui/replay/step_clock.h"
#include "ui/replay/turn_replay.h"
#include "ui/settings/join_settings.h"
#include "ui/settings/window_settings.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

constexpr const char *kLostPrefix = "connection to the host lost";
constexpr const char *kRefusedPrefix = "refused: ";
// How the host refuses a chat line said too soon after others.
constexpr const char *kChatTooSoonPrefix = "too many lines";

QString SeatName(int seat) {
  return QCoreApplication::translate("ClientSession", "Player %1").arg(seat + 1);
}

} // namespace

// The window front end of a joined seat: whichever seat's cards the engine's
// display asks for, the labels show only the player's own hand.
class SeatFrontEnd : public WindowFrontEnd {
public:
  SeatFrontEnd(MainWindow &window, const Game &game, const int &seat)
      : WindowFrontEnd(window, game, MenuWindow::Joined), seat_(seat) {}
  void UpdateCardsLabel(int seat) override;

private:
  const int &seat_;
};

void SeatFrontEnd::UpdateCardsLabel(int /*seat*/) {
  if (seat_ >= 0) {
    WindowFrontEnd::UpdateCardsLabel(seat_);
    return;
  }
  SetCardsLabel("");
}

const WaitLimits kJoinWaitLimits{std::chrono::seconds(15), std::chrono::seconds(30)};

// Everything the session owns: its copy of the game and what shows it, in
// the order it is built.
struct ClientSession::Parts {
  Parts(ClientSession &session, MainWindow &window, const Game &base, SettingsStore &settings);

  MainWindow &window;
  const Game base;
  SettingsStore &settings;
  Game game;
  Generator gen;
  int seat = -1;
  std::string lastState;
  SeatFrontEnd ui;
  Context ctx;
  // The computer turns and the player's own clicks, played again here and
  // shown at the player's own computer speed, with the game log.
  TimerStepClock clock;
  TurnReplay replay;
  GameLog *log;             // the window's
  WindowMenus *windowMenus; // the menu bar's
  ReplayView replayView;
  ReplayFrontEnd paced;
  // The clicks sent and not yet answered by a state or a refusal, and the
  // player's answers to the questions about the first of them.
  std::deque<PlayerAction> sent;
  GivenAnswers answers;
  MapMouse mouse;
  TradeInClicks tradeInClicks;
  MapGuide *guide = nullptr;          // the window's
  TurnCountdown *countdown = nullptr; // the window's status line's
  GameClient client;
  ChatPanel *chat;              // the window's dock's
  LobbyWindow *lobby = nullptr; // the window's, until the game begins
  bool watching = false;
  bool played = false;
  std::string ruleHint;
  bool finished = false;
  bool leaving = false;
  // The last state ended the player's turn on time.
  bool timeUp = false;
};

ClientSession::Parts::Parts(ClientSession &session, MainWindow &window, const Game &base,
                            SettingsStore &settings)
    : window(window), base(base), settings(settings), game(base),
      ui(window, game, seat), ctx{game, ui, gen}, replay(clock), log(new GameLog(game, &window)),
      windowMenus(new WindowMenus(window.menuBar())), replayView(replay, ui, window, game),
      paced(ui, game, replay, *log), mouse(window, game,
                                           {[&session](int country, MouseButton button) {
                                              session.Act({ActionKind::Release, country, button});
                                            },
                                            [&session] { session.Act({ActionKind::MapRelease}); }}),
      tradeInClicks(window, [&session] { session.Act({ActionKind::TradeIn}); }),
      chat(AddChatDock(window)) {}

ClientSession::ClientSession(MainWindow &window, const Game &base, SettingsStore &settings)
    : d_(std::make_unique<Parts>(*this, window, base, settings)) {
  new BattlePanel(window.board());
  new HandbookMenu(window);
  d_->guide = new MapGuide(window, d_->game);
  d_->countdown = new TurnCountdown(&window);
  window.statusBar()->addPermanentWidget(d_->countdown);
  d_->ui.ShowCountryToolTips();
  d_->ui.ShowNewGame();
  connect(&d_->replay, &TurnReplay::finished, this, &ClientSession::ShowState);
  connect(d_->windowMenus, &WindowMenus::speedChosen, this, &ClientSession::ChooseSpeed);
  connect(d_->windowMenus, &WindowMenus::gameLogToggled, this, &ClientSession::ShowGameLog);
  d_->windowMenus->ServeFullScreen(window);
  connect(&window, &MainWindow::scaleChanged, d_->log, &GameLog::SetScale);
  connect(d_->log, &GameLog::closedByUser, this,
          [this] { d_->windowMenus->ShowGameLogOpen(false); });
  // The speed the player chose for the computer turns of the own games.
  ChooseSpeed(LoadWindowSettings(d_->settings).speed);
  window.board()->installEventFilter(this);
  for (int country = 0; country < kCountries; ++country)
    window.country(country)->installEventFilter(this);
  connect(window.endButton(), &QPushButton::clicked, this, [this] { Act({ActionKind::EndTurn}); });
  connect(d_->chat, &ChatPanel::lineTyped, this, &ClientSession::Say);
  connect(&d_->ui.menus(), &GameMenus::triggered, this, [this](Command command) {
    switch (command) {
    case Command::SaveGame:
      SaveLastState();
      break;
    case Command::Stats:
      d_->ui.ShowStatistics();
      break;
    case Command::Exit:
      d_->window.close();
      break;
    default:
      break;
    }
  });
  d_->client.onMessage = [this](const HostMessage &message) {
    std::visit([this](const auto &each) { On(each); }, message);
  };
  d_->client.onClosed = [this](const std::string &why) { Lost(why); };
  window.installEventFilter(this);
  // The window's last child, so that the widgets it made to show its game
  // (the game log, the step overlay, the guide) go before that game does.
  setParent(&window);
}

ClientSession::~ClientSession() {
  // Going with the window: the connection ends without telling anyone.
  d_->leaving = true;
  d_->client.onMessage = nullptr;
  d_->client.onClosed = nullptr;
  d_->client.Close();
}

const Game &ClientSession::game() const { return d_->game; }
int ClientSession::seat() const { return d_->seat; }
bool ClientSession::watching() const { return d_->watching; }
const std::string &ClientSession::lastState() const { return d_->lastState; }
bool ClientSession::playedLastState() const { return d_->played; }
WindowFrontEnd &ClientSession::frontEnd() { return d_->ui; }
MapGuide &ClientSession::guide() { return *d_->guide; }
MapMouse &ClientSession::mapMouse() { return d_->mouse; }
TurnReplay &ClientSession::replay() { return d_->replay; }
GameLog &ClientSession::gameLog() { return *d_->log; }
WindowMenus &ClientSession::windowMenus() { return *d_->windowMenus; }
TurnCountdown &ClientSession::turnCountdown() { return *d_->countdown; }
ChatPanel &ClientSession::chat() { return *d_->chat; }
LobbyWindow *ClientSession::lobby() const { return d_->lobby; }

void ClientSession::Join(const QString &address, quint16 port, const std::string &code,
                         const WaitLimits &limits) {
  Join(address, port, code, DefaultPlayerName(), false, limits);
}

void ClientSession::Join(const QString &address, quint16 port, const std::string &code,
                         const QString &name, bool watch, const WaitLimits &limits) {
  QUrl url;
  url.setScheme(QStringLiteral("wss"));
  url.setHost(address);
  url.setPort(port);
  // The client reads the whole code as typed and sends only its secret.
  JoinRequest join;
  join.code = code;
  join.mode = watch ? JoinMode::Watch : JoinMode::Play;
  join.name = name.trimmed().toStdString();
  d_->client.Join(url, join, limits);
}

bool ClientSession::OwnTurnWaits() const {
  return !d_->finished && !d_->lastState.empty() && SeatsTurnWaits(d_->game, d_->seat);
}

void ClientSession::Act(const PlayerAction &action) {
  if (OwnTurnWaits()) {
    d_->ui.ShowHint("");
    d_->sent.push_back(action);
    d_->client.Send(action);
    return;
  }
  if (d_->watching) {
    d_->ui.ShowHint(
        QCoreApplication::translate("ClientSession", "You are watching: you play no seat.")
            .toStdString());
  } else if (d_->finished || d_->lastState.empty()) {
    d_->ui.ShowHint(
        (d_->finished ? QCoreApplication::translate("ClientSession", "The game is over.")
                      : QCoreApplication::translate("ClientSession", "The game has not begun yet."))
            .toStdString());
  } else if (HumanTurnRunning(d_->game) && d_->game.Loop.WaitingSeat != d_->seat) {
    d_->ui.ShowHint(
        QCoreApplication::translate("ClientSession", "%1 is playing: wait for your turn.")
            .arg(SeatName(d_->game.Loop.WaitingSeat))
            .toStdString());
  } else {
    d_->ui.ShowHint(
        QCoreApplication::translate("ClientSession", "Wait for your turn.").toStdString());
  }
}

void ClientSession::On(const SeatGiven &given) {
  d_->client.EndSilenceLimit();
  d_->seat = given.seat;
  d_->window.setWindowTitle(QCoreApplication::translate("ClientSession", "%1 - %2 (joined)")
                                .arg(QString::fromUtf8(kAppTitle), SeatName(d_->seat)));
  d_->ui.UpdateCardsLabel(d_->seat);
  if (d_->lobby != nullptr)
    d_->lobby->SetOwnSeat(d_->seat);
  d_->ui.ShowHint(
      QCoreApplication::translate("ClientSession", "You play %1. Waiting for the host's game.")
          .arg(SeatName(d_->seat))
          .toStdString());
}

void ClientSession::On(const Watching & /*watching*/) {
  d_->client.EndSilenceLimit();
  d_->watching = true;
  d_->window.setWindowTitle(QCoreApplication::translate("ClientSession", "%1 - watching")
                                .arg(QString::fromUtf8(kAppTitle)));
  d_->ui.ShowHint(
      QCoreApplication::translate("ClientSession", "You are watching. Waiting for the host's game.")
          .toStdString());
}

// Until the game begins; the tables that come after show in the game itself.
void ClientSession::On(const LobbyTable &table) {
  if (!d_->lastState.empty() || d_->finished)
    return;
  OpenLobby();
  d_->lobby->Show(table);
}

void ClientSession::OpenLobby() {
  if (d_->lobby != nullptr)
    return;
  d_->lobby =
      new LobbyWindow(d_->base, d_->watching ? LobbyRole::Watcher : LobbyRole::Player, &d_->window);
  d_->lobby->SetOwnSeat(d_->seat);
  connect(d_->lobby, &LobbyWindow::seatChosen, this,
          [this](int seat) { d_->client.Send(TakeSeat{seat}); });
  connect(d_->lobby, &LobbyWindow::readyChosen, this,
          [this](bool ready) { d_->client.Send(ReadyMark{ready}); });
  connect(d_->lobby->chat(), &ChatPanel::lineTyped, this, &ClientSession::Say);
  // Leaving the lobby leaves the game, as closing the game's window does.
  connect(d_->lobby, &LobbyWindow::cancelled, &d_->window, &QWidget::close);
  d_->lobby->show();
  d_->lobby->raise();
}

void ClientSession::CloseLobby() {
  if (d_->lobby == nullptr)
    return;
  d_->lobby->Dismiss();
  d_->lobby->deleteLater();
  d_->lobby = nullptr;
}

void ClientSession::On(const ChatHeard &line) {
  const QString name = QString::fromStdString(line.name);
  const QString text = QString::fromStdString(line.text);
  d_->chat->AddLine(name, text);
  if (d_->lobby != nullptr)
    d_->lobby->chat()->AddLine(name, text);
}

void ClientSession::Say(const QString &text) {
  if (!d_->finished)
    d_->client.Send(ChatLine{text.toStdString()});
}

void ClientSession::On(const GameSnapshot &snapshot) {
  d_->replay.SkipToEnd();
  SavedGameReading reading = ParseSavedGame(snapshot.savedGame, d_->base);
  if (const auto *refusal = std::get_if<std::string>(&reading)) {
    d_->client.Close();
    Lost(
        QCoreApplication::translate("ClientSession", "the host sent a game that cannot be read: %1")
            .arg(QString::fromStdString(*refusal))
            .toStdString());
    return;
  }
  d_->paced.TakeHint();
  d_->played = PlayToState(snapshot.savedGame);
  d_->ruleHint = d_->paced.TakeHint();
  if (!d_->played) {
    d_->replay.SkipToEnd();
    auto &content = std::get<SavedGameContent>(reading);
    d_->game = std::move(content.game);
    if (content.generator)
      d_->gen = *content.generator;
  }
  // A state that no click of the player's asked for, at the end of their
  // clock: the host ended the turn on time.
  d_->timeUp = d_->sent.empty() && d_->countdown->InLastSecond();
  if (!d_->sent.empty())
    d_->sent.pop_front();
  d_->answers.Clear();
  const bool first = d_->lastState.empty();
  d_->lastState = snapshot.savedGame;
  // A clock, if any, follows the state of each turn of this player's.
  if (!OwnTurnWaits())
    d_->countdown->Halt();
  if (first) {
    CloseLobby();
    d_->window.show();
    d_->window.CentreOnScreen();
    ChatDock(*d_->chat)->show();
  }
  // As after a click in a local game, once the click has been acted on.
  d_->guide->GameChanged();
  d_->replay.Play();
  if (!d_->replay.Playing())
    ShowState();
  emit stateReceived();
}

bool ClientSession::PlayToState(const std::string &text) {
  if (d_->lastState.empty())
    return false;
  const std::optional<PlayerAction> own =
      d_->sent.empty() ? std::nullopt : std::optional<PlayerAction>(d_->sent.front());
  // Tried first on a copy, so that nothing is shown of a way that does not
  // lead there; the same way again then gives the same steps to show.
  Game tried = d_->game;
  Generator triedGen = d_->gen;
  QuietFrontEnd quiet(d_->answers);
  Context trying{tried, quiet, triedGen};
  if (!PlayTowards(trying, d_->seat, own, text))
    return false;
  d_->paced.SetAnswers(d_->answers);
  Context shown{d_->game, d_->paced, d_->gen};
  return PlayTowards(shown, d_->seat, own, text);
}

void ClientSession::ShowState() {
  d_->mouse.popup()->hide();
  // A state this window played its way to has shown its dice as a local
  // game does, and they stay; one taken as it came starts the panels afresh.
  if (!d_->played)
    d_->ui.ShowNewGame();
  ShowGameAsItStands(d_->ctx);
  d_->ui.UpdateCardsLabel(d_->seat);
  // The rules' hint for the player's own refused click, as a local game
  // shows it.
  if (std::exchange(d_->timeUp, false))
    d_->ui.ShowHint(
        QCoreApplication::translate("ClientSession", "Your time ran out: the host ended your turn.")
            .toStdString());
  else if (OwnTurnWaits())
    d_->ui.ShowHint(d_->ruleHint.empty()
                        ? QCoreApplication::translate("ClientSession", "Your turn.").toStdString()
                        : d_->ruleHint);
  else if (d_->watching)
    d_->ui.ShowHint(
        QCoreApplication::translate("ClientSession", "You are watching the game.").toStdString());
  else if (HumanTurnRunning(d_->game))
    d_->ui.ShowHint(QCoreApplication::translate("ClientSession", "%1 is playing.")
                        .arg(SeatName(d_->game.Loop.WaitingSeat))
                        .toStdString());
  else
    d_->ui.ShowHint("");
}

void ClientSession::On(const TurnClock &clock) {
  if (clock.seat == d_->seat && clock.seconds > 0 && OwnTurnWaits())
    d_->countdown->Run(clock.seconds);
  else
    d_->countdown->Halt();
}

void ClientSession::On(const QuestionAsked &question) {
  d_->replay.SkipToEnd();
  const Answer answer =
      d_->ui.Message(question.text, question.caption, question.buttons, question.icon);
  if (d_->finished)
    return;
  d_->answers.Add(answer);
  d_->client.Send(QuestionAnswer{answer});
}

// The click refused is the first one still waiting for the host, unless
// what was refused is a line of chat, or a change of the lobby.
void ClientSession::On(const ActionDenied &denied) {
  const QString reason = QString::fromStdString(denied.reason);
  if (denied.reason.starts_with(kChatTooSoonPrefix)) {
    const QString hint =
        QCoreApplication::translate("ClientSession", "Too many lines: wait a moment.");
    d_->chat->ShowHint(hint);
    if (d_->lobby != nullptr)
      d_->lobby->chat()->ShowHint(hint);
    return;
  }
  if (d_->lobby != nullptr) {
    d_->lobby->ShowProblem(reason);
    return;
  }
  if (!d_->sent.empty())
    d_->sent.pop_front();
  d_->answers.Clear();
  d_->ui.ShowHint(denied.reason);
}

void ClientSession::On(const SeatAway &away) {
  // The lobby's table shows who left before the game.
  if (d_->lastState.empty())
    return;
  d_->ui.ShowHint(QCoreApplication::translate("ClientSession", "Waiting for %1 to come back")
                      .arg(SeatName(away.seat))
                      .toStdString());
}

// The client hands a refusal on as the end of the connection.
void ClientSession::On(const Refused &refused) { Lost(kRefusedPrefix + refused.reason); }

void ClientSession::On(const GameEnded &ended) {
  if (d_->finished)
    return;
  d_->client.Close();
  Finish(ended.result, ended.result);
}

void ClientSession::Lost(const std::string &why) {
  if (d_->finished || d_->leaving)
    return;
  const std::string reason =
      why.starts_with(kRefusedPrefix) ? why.substr(std::string(kRefusedPrefix).size()) : why;
  if (d_->seat < 0 && !d_->watching && d_->lastState.empty()) {
    // Never joined: the host's reason, and nothing else happens.
    d_->finished = true;
    d_->ui.Message(QCoreApplication::translate("ClientSession", "Could not join the game: %1.")
                       .arg(QString::fromStdString(reason))
                       .toStdString(),
                   kAppTitle, Buttons::Ok, Icon::Exclamation);
    emit closed(QString::fromStdString(reason));
    d_->leaving = true;
    d_->window.close();
    return;
  }
  Finish(why.starts_with(kLostPrefix)
             ? QCoreApplication::translate("ClientSession", "The host has left the game.")
                   .toStdString()
             : QCoreApplication::translate("ClientSession",
                                           "The connection to the host has ended: %1.")
                   .arg(QString::fromStdString(reason))
                   .toStdString(),
         reason);
}

void ClientSession::Finish(const std::string &text, const std::string &why) {
  d_->finished = true;
  d_->countdown->Halt();
  d_->chat->Close();
  CloseLobby();
  d_->replay.SkipToEnd();
  if (d_->lastState.empty()) {
    d_->ui.Message(text, kAppTitle, Buttons::Ok, Icon::Information);
  } else if (d_->ui.Message(
                 text + "\r\r" +
                     QCoreApplication::translate("ClientSession", "Save the game as it stands?")
                         .toStdString(),
                 kAppTitle, Buttons::YesNo, Icon::Information) == Answer::Yes) {
    SaveLastState();
  }
  d_->ui.ShowHint(text);
  emit closed(QString::fromStdString(why));
}

std::optional<std::string> ClientSession::SaveLastStateAs(const std::string &path) const {
  if (d_->lastState.empty())
    return QCoreApplication::translate("ClientSession", "No game has come from the host yet.")
        .toStdString();
  return ReplaceFileContent(path, d_->lastState);
}

void ClientSession::SaveLastState() {
  if (d_->lastState.empty()) {
    d_->ui.Message(
        QCoreApplication::translate("ClientSession", "No game has come from the host yet.")
            .toStdString(),
        kAppTitle, Buttons::Ok, Icon::Information);
    return;
  }
  for (;;) {
    const std::optional<std::string> path =
        d_->ui.ChooseSaveFile(QCoreApplication::translate("ClientSession", "%1 - Save Game as ...")
                                  .arg(QString::fromUtf8(kAppTitle))
                                  .toStdString());
    if (!path)
      return;
    if (LookUpFile(*path).size() > 2 &&
        d_->ui.Message(
            QCoreApplication::translate("ClientSession", "Overwrite File ?").toStdString(),
            kAppTitle, Buttons::YesNo, Icon::Question) == Answer::No)
      continue;
    if (const auto failure = SaveLastStateAs(*path))
      d_->ui.Message(*failure, kAppTitle, Buttons::Ok, Icon::Critical);
    return;
  }
}

void ClientSession::ChooseSpeed(ComputerSpeed speed) {
  d_->replay.SetSpeed(speed);
  d_->windowMenus->ShowSpeed(speed);
}

void ClientSession::ShowGameLog(bool open) {
  d_->windowMenus->ShowGameLogOpen(open);
  if (open)
    d_->log->Open(std::nullopt);
  else
    d_->log->hide();
}

bool ClientSession::eventFilter(QObject *watched, QEvent *event) {
  if (watched == &d_->window && event->type() == QEvent::Close) {
    d_->leaving = true;
    d_->replay.SkipToEnd();
    d_->client.Close();
    d_->log->close();
  }
  // A click shows the end of a replay at once and then acts.
  if (event->type() == QEvent::MouseButtonPress && d_->replay.Playing())
    d_->replay.SkipToEnd();
  return false;
}

ClientSession *JoinNetworkGameFromWindow(QWidget *parent, const QString &dataFolder,
                                         const Game &base, SettingsStore &settings,
                                         const WaitLimits &limits) {
  JoinDialog dialog(LoadJoinTarget(settings), LoadPlayerName(settings), parent);
  if (dialog.exec() != QDialog::Accepted)
    return nullptr;
  const JoinTarget target = dialog.target();
  SaveJoinTarget(target, settings);
  SavePlayerName(dialog.name(), settings);
  auto *window = new MainWindow(dataFolder);
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto *session = new ClientSession(*window, base, settings);
  // A refused join leaves no window behind, shown or not.
  QObject::connect(session, &ClientSession::closed, window, [window] {
    if (!window->isVisible())
      window->deleteLater();
  });
  session->Join(target.address, target.port, dialog.code(), dialog.name(), dialog.watchOnly(),
                limits);
  return session;
}

} // namespace kordanth
