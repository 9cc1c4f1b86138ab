#include "ui/network/client_session.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QUrl>

#include <chrono>
#include <deque>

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
#include "ui/network/join_dialog.h"
#include "ui/network/state_replay.h"
#include "ui/replay/replay_view.h"
#include "ui/replay/step_clock.h"
#include "ui/replay/turn_replay.h"
#include "ui/settings/window_settings.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

constexpr const char *kLostPrefix = "connection to the host lost";
constexpr const char *kRefusedPrefix = "refused: ";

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
  MapGuide *guide = nullptr; // the window's
  GameClient client;
  bool played = false;
  std::string ruleHint;
  bool finished = false;
  bool leaving = false;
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
      tradeInClicks(window, [&session] { session.Act({ActionKind::TradeIn}); }) {}

ClientSession::ClientSession(MainWindow &window, const Game &base, SettingsStore &settings)
    : d_(std::make_unique<Parts>(*this, window, base, settings)) {
  new BattlePanel(window.board());
  new HandbookMenu(window);
  d_->guide = new MapGuide(window, d_->game);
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
const std::string &ClientSession::lastState() const { return d_->lastState; }
bool ClientSession::playedLastState() const { return d_->played; }
WindowFrontEnd &ClientSession::frontEnd() { return d_->ui; }
MapGuide &ClientSession::guide() { return *d_->guide; }
MapMouse &ClientSession::mapMouse() { return d_->mouse; }
TurnReplay &ClientSession::replay() { return d_->replay; }
GameLog &ClientSession::gameLog() { return *d_->log; }
WindowMenus &ClientSession::windowMenus() { return *d_->windowMenus; }

void ClientSession::Join(const QString &address, quint16 port, const std::string &code,
                         const WaitLimits &limits) {
  QUrl url;
  url.setScheme(QStringLiteral("wss"));
  url.setHost(address);
  url.setPort(port);
  d_->client.Join(url, code, limits);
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
  if (d_->finished || d_->lastState.empty()) {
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
  if (!d_->window.isVisible()) {
    d_->window.show();
    d_->window.CentreOnScreen();
  }
  d_->ui.ShowHint(
      QCoreApplication::translate("ClientSession", "You play %1. Waiting for the host's game.")
          .arg(SeatName(d_->seat))
          .toStdString());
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
  if (!d_->sent.empty())
    d_->sent.pop_front();
  d_->answers.Clear();
  d_->lastState = snapshot.savedGame;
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
  if (OwnTurnWaits())
    d_->ui.ShowHint(d_->ruleHint.empty()
                        ? QCoreApplication::translate("ClientSession", "Your turn.").toStdString()
                        : d_->ruleHint);
  else if (HumanTurnRunning(d_->game))
    d_->ui.ShowHint(QCoreApplication::translate("ClientSession", "%1 is playing.")
                        .arg(SeatName(d_->game.Loop.WaitingSeat))
                        .toStdString());
  else
    d_->ui.ShowHint("");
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

// The click refused is the first one still waiting for the host.
void ClientSession::On(const ActionDenied &denied) {
  if (!d_->sent.empty())
    d_->sent.pop_front();
  d_->answers.Clear();
  d_->ui.ShowHint(denied.reason);
}

void ClientSession::On(const SeatAway &away) {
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
  if (d_->seat < 0 && d_->lastState.empty()) {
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
  JoinDialog dialog(LoadJoinTarget(settings), parent);
  if (dialog.exec() != QDialog::Accepted)
    return nullptr;
  const JoinTarget target = dialog.target();
  SaveJoinTarget(target, settings);
  auto *window = new MainWindow(dataFolder);
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto *session = new ClientSession(*window, base, settings);
  // A refused join leaves no window behind, shown or not.
  QObject::connect(session, &ClientSession::closed, window, [window] {
    if (!window->isVisible())
      window->deleteLater();
  });
  session->Join(target.address, target.port, dialog.code(), limits);
  return session;
}

} // namespace kordanth
