#include "ui/network/client_session.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QUrl>

#include "cards/cards.h"
#include "model/number_text.h"
#include "net/join_code.h"
#include "net/remote_action.h"
#include "play/game_display.h"
#include "play/human_turn.h"
#include "play/round_loop.h"
#include "storage/atomic_file.h"
#include "storage/file_lookup.h"
#include "storage/saved_game.h"
#include "ui/board/battle_panel.h"
#include "ui/board/info_popup.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/input/map_guide.h"
#include "ui/menus/menus.h"
#include "ui/network/join_dialog.h"
#include "ui/settings/window_settings.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

constexpr const char *kLostPrefix = "connection to the host lost";
constexpr const char *kRefusedPrefix = "refused: ";

std::string SeatName(int seat) { return "Player " + std::to_string(seat + 1); }

} // namespace

void SeatFrontEnd::UpdateCardsLabel(int /*seat*/) {
  if (seat_ >= 0) {
    WindowFrontEnd::UpdateCardsLabel(seat_);
    return;
  }
  SetCardsLabel("");
}

ClientSession::ClientSession(MainWindow &window, const Game &base, SettingsStore &settings)
    : QObject(&window), window_(window), base_(base), settings_(settings), game_(base),
      ui_(window, game_, seat_), ctx_{game_, ui_, gen_}, replay_(clock_),
      log_(new GameLog(game_, &window)), windowMenus_(new WindowMenus(window.menuBar())),
      replayView_(replay_, ui_, window, game_), paced_(ui_, game_, replay_, *log_),
      mouse_(window, game_,
             {[this](int country, MouseButton button) {
                Act({ActionKind::Release, country, button});
              },
              [this] { Act({ActionKind::MapRelease}); }}),
      tradeInClicks_(window, [this] { Act({ActionKind::TradeIn}); }) {
  new BattlePanel(window.board());
  guide_ = new MapGuide(window, game_);
  ui_.ShowCountryToolTips();
  ui_.ShowNewGame();
  connect(&replay_, &TurnReplay::finished, this, &ClientSession::ShowState);
  connect(windowMenus_, &WindowMenus::speedChosen, this, &ClientSession::ChooseSpeed);
  connect(windowMenus_, &WindowMenus::gameLogToggled, this, &ClientSession::ShowGameLog);
  connect(log_, &GameLog::closedByUser, this, [this] { windowMenus_->ShowGameLogOpen(false); });
  // The speed the player chose for the computer turns of the own games.
  ChooseSpeed(LoadWindowSettings(settings_).speed);
  window.board()->installEventFilter(this);
  for (int country = 0; country < kCountries; ++country)
    window.country(country)->installEventFilter(this);
  connect(window.endButton(), &QPushButton::clicked, this, [this] { Act({ActionKind::EndTurn}); });
  connect(&ui_.menus(), &GameMenus::triggered, this, [this](Command command) {
    switch (command) {
    case Command::SaveGame:
      SaveLastState();
      break;
    case Command::Stats:
      ui_.ShowStatistics();
      break;
    case Command::Exit:
      window_.close();
      break;
    default:
      break;
    }
  });
  client_.onMessage = [this](const HostMessage &message) {
    std::visit([this](const auto &each) { On(each); }, message);
  };
  client_.onClosed = [this](const std::string &why) { Lost(why); };
  window.installEventFilter(this);
}

ClientSession::~ClientSession() {
  // Going with the window: the connection ends without telling anyone.
  leaving_ = true;
  client_.onMessage = nullptr;
  client_.onClosed = nullptr;
  client_.Close();
}

void ClientSession::Join(const QString &address, quint16 port, const std::string &code,
                         const WaitLimits &limits) {
  QUrl url;
  url.setScheme(QStringLiteral("ws"));
  url.setHost(address);
  url.setPort(port);
  // The wire takes the code in its written form: a code typed with blanks
  // would not even be one field.
  const std::optional<std::string> written = NormalJoinCode(code);
  client_.Join(
      url, written ? *written : QString::fromStdString(code).simplified().remove(' ').toStdString(),
      limits);
}

bool ClientSession::OwnTurnWaits() const {
  return !finished_ && !lastState_.empty() && SeatsTurnWaits(game_, seat_);
}

void ClientSession::Act(const PlayerAction &action) {
  if (OwnTurnWaits()) {
    ui_.ShowHint("");
    sent_.push_back(action);
    client_.Send(action);
    return;
  }
  if (finished_ || lastState_.empty()) {
    ui_.ShowHint(finished_ ? "The game is over." : "The game has not begun yet.");
  } else if (HumanTurnRunning(game_) && game_.Loop.WaitingSeat != seat_) {
    ui_.ShowHint(SeatName(game_.Loop.WaitingSeat) + " is playing: wait for your turn.");
  } else {
    ui_.ShowHint("Wait for your turn.");
  }
}

void ClientSession::On(const SeatGiven &given) {
  client_.EndSilenceLimit();
  seat_ = given.seat;
  window_.setWindowTitle(
      QString::fromStdString(std::string(kAppTitle) + " - " + SeatName(seat_) + " (joined)"));
  ui_.UpdateCardsLabel(seat_);
  if (!window_.isVisible()) {
    window_.show();
    window_.CentreOnScreen();
  }
  ui_.ShowHint("You play " + SeatName(seat_) + ". Waiting for the host's game.");
}

void ClientSession::On(const GameSnapshot &snapshot) {
  replay_.SkipToEnd();
  SavedGameReading reading = ParseSavedGame(snapshot.savedGame, base_);
  if (const auto *refusal = std::get_if<std::string>(&reading)) {
    client_.Close();
    Lost("the host sent a game that cannot be read: " + *refusal);
    return;
  }
  paced_.TakeHint();
  played_ = PlayToState(snapshot.savedGame);
  ruleHint_ = paced_.TakeHint();
  if (!played_) {
    replay_.SkipToEnd();
    auto &content = std::get<SavedGameContent>(reading);
    game_ = std::move(content.game);
    if (content.generator)
      gen_ = *content.generator;
  }
  if (!sent_.empty())
    sent_.pop_front();
  answers_.Clear();
  lastState_ = snapshot.savedGame;
  // As after a click in a local game, once the click has been acted on.
  guide_->GameChanged();
  replay_.Play();
  if (!replay_.Playing())
    ShowState();
  emit stateReceived();
}

bool ClientSession::PlayToState(const std::string &text) {
  if (lastState_.empty())
    return false;
  const std::optional<PlayerAction> own =
      sent_.empty() ? std::nullopt : std::optional<PlayerAction>(sent_.front());
  // Tried first on a copy, so that nothing is shown of a way that does not
  // lead there; the same way again then gives the same steps to show.
  Game tried = game_;
  Generator triedGen = gen_;
  QuietFrontEnd quiet(answers_);
  Context trying{tried, quiet, triedGen};
  if (!PlayTowards(trying, seat_, own, text))
    return false;
  paced_.SetAnswers(answers_);
  Context shown{game_, paced_, gen_};
  return PlayTowards(shown, seat_, own, text);
}

void ClientSession::ShowState() {
  mouse_.popup()->hide();
  // A state this window played its way to has shown its dice as a local
  // game does, and they stay; one taken as it came starts the panels afresh.
  if (!played_)
    ui_.ShowNewGame();
  ShowGameAsItStands(ctx_);
  ui_.UpdateCardsLabel(seat_);
  // The rules' hint for the player's own refused click, as a local game
  // shows it.
  if (OwnTurnWaits())
    ui_.ShowHint(ruleHint_.empty() ? "Your turn." : ruleHint_);
  else if (HumanTurnRunning(game_))
    ui_.ShowHint(SeatName(game_.Loop.WaitingSeat) + " is playing.");
  else
    ui_.ShowHint("");
}

void ClientSession::On(const QuestionAsked &question) {
  replay_.SkipToEnd();
  const Answer answer =
      ui_.Message(question.text, question.caption, question.buttons, question.icon);
  if (finished_)
    return;
  answers_.Add(answer);
  client_.Send(QuestionAnswer{answer});
}

// The click refused is the first one still waiting for the host.
void ClientSession::On(const ActionDenied &denied) {
  if (!sent_.empty())
    sent_.pop_front();
  answers_.Clear();
  ui_.ShowHint(denied.reason);
}

void ClientSession::On(const SeatAway &away) {
  ui_.ShowHint("Waiting for " + SeatName(away.seat) + " to come back");
}

// The client hands a refusal on as the end of the connection.
void ClientSession::On(const Refused &refused) { Lost(kRefusedPrefix + refused.reason); }

void ClientSession::On(const GameEnded &ended) {
  if (finished_)
    return;
  client_.Close();
  Finish(ended.result, ended.result);
}

void ClientSession::Lost(const std::string &why) {
  if (finished_ || leaving_)
    return;
  const std::string reason =
      why.starts_with(kRefusedPrefix) ? why.substr(std::string(kRefusedPrefix).size()) : why;
  if (seat_ < 0 && lastState_.empty()) {
    // Never joined: the host's reason, and nothing else happens.
    finished_ = true;
    ui_.Message("Could not join the game: " + reason + ".", kAppTitle, Buttons::Ok,
                Icon::Exclamation);
    emit closed(QString::fromStdString(reason));
    leaving_ = true;
    window_.close();
    return;
  }
  Finish(why.starts_with(kLostPrefix) ? "The host has left the game."
                                      : "The connection to the host has ended: " + reason + ".",
         reason);
}

void ClientSession::Finish(const std::string &text, const std::string &why) {
  finished_ = true;
  replay_.SkipToEnd();
  if (lastState_.empty()) {
    ui_.Message(text, kAppTitle, Buttons::Ok, Icon::Information);
  } else if (ui_.Message(text + "\r\rSave the game as it stands?", kAppTitle, Buttons::YesNo,
                         Icon::Information) == Answer::Yes) {
    SaveLastState();
  }
  ui_.ShowHint(text);
  emit closed(QString::fromStdString(why));
}

std::optional<std::string> ClientSession::SaveLastStateAs(const std::string &path) const {
  if (lastState_.empty())
    return "No game has come from the host yet.";
  return ReplaceFileContent(path, lastState_);
}

void ClientSession::SaveLastState() {
  if (lastState_.empty()) {
    ui_.Message("No game has come from the host yet.", kAppTitle, Buttons::Ok, Icon::Information);
    return;
  }
  for (;;) {
    const std::optional<std::string> path =
        ui_.ChooseSaveFile(std::string(kAppTitle) + " - Save Game as ...");
    if (!path)
      return;
    if (LookUpFile(*path).size() > 2 &&
        ui_.Message("Overwrite File ?", kAppTitle, Buttons::YesNo, Icon::Question) == Answer::No)
      continue;
    if (const auto failure = SaveLastStateAs(*path))
      ui_.Message(*failure, kAppTitle, Buttons::Ok, Icon::Critical);
    return;
  }
}

void ClientSession::ChooseSpeed(ComputerSpeed speed) {
  replay_.SetSpeed(speed);
  windowMenus_->ShowSpeed(speed);
}

void ClientSession::ShowGameLog(bool open) {
  windowMenus_->ShowGameLogOpen(open);
  if (open)
    log_->Open(std::nullopt);
  else
    log_->hide();
}

bool ClientSession::eventFilter(QObject *watched, QEvent *event) {
  if (watched == &window_ && event->type() == QEvent::Close) {
    leaving_ = true;
    replay_.SkipToEnd();
    client_.Close();
    log_->close();
  }
  // A click shows the end of a replay at once and then acts.
  if (event->type() == QEvent::MouseButtonPress && replay_.Playing())
    replay_.SkipToEnd();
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
