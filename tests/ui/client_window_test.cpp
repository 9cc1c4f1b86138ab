// The window of a player who joined a network game, against a real host in
// the same process on the loopback address: real clicks on the client's
// window play the host's game, clicks out of turn send nothing, the window
// shows the player's own cards only, the last state is saved as an exact
// saved game, and a refused join leaves nothing behind.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <initializer_list>
#include <memory>

#include "cards/cards.h"
#include "model/board.h"
#include "model/display_texts.h"
#include "net/game_client.h"
#include "net/game_host.h"
#include "net/host_front_end.h"
#include "net/remote_action.h"
#include "net/turn_clock.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "play/turn_hints.h"
#include "storage/saved_game.h"
#include "support/board_points.h"
#include "support/manual_clock.h"
#include "support/memory_settings_store.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "support/remote_seat.h"
#include "ui/board/battle_panel.h"
#include "ui/board/info_popup.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/input/map_guide.h"
#include "ui/menus/menus.h"
#include "ui/network/client_session.h"
#include "ui/network/join_dialog.h"
#include "ui/network/turn_countdown.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

using testing::ChooseInFileDialog;
using testing::MemorySettingsStore;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

// The whole code of the hosts of these tests, as written and as a player
// might type it.
const std::string kCode = testing::WholeHostCode(testing::TestHostIdentity());
const std::string kTypedCode =
    QString::fromStdString(kCode).toLower().replace('-', ' ').toStdString();
constexpr int kWaitMs = 5000;

// California (4) borders Appalachia (5); with the countries dealt by parity
// the one is seat 0's and the other seat 1's.
constexpr int kCalifornia = 4, kAppalachia = 5;

int Armies(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)].Armies;
}

int FirstCountryOf(const Game &game, int seat, int after = -1) {
  for (int c = after + 1; c < kCountries; ++c) {
    if (game.Countries[static_cast<std::size_t>(c)].Owner == seat)
      return c;
  }
  return -1;
}

// The host's side, as a program hosting a game drives it: the remote seats
// are the Human ones, the others play on this machine, and after every click
// that ends a remote turn the computer turns are played before the state goes
// out.
class HostTable {
public:
  HostTable(std::initializer_list<PlayerType> seats, int dealtBy, std::array<int, kSeats> order) {
    StartUpWithoutWindow(base, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings);
    game = base;
    std::array<bool, kSeats> remote{};
    int seat = 0;
    for (int s = 0; s < kSeats; ++s)
      game.Players[s].PType = PlayerType::None;
    for (PlayerType type : seats) {
      game.Players[seat].PType = type;
      remote[static_cast<std::size_t>(seat)] = type == PlayerType::Human;
      ++seat;
    }
    for (int c = 0; c < kCountries; ++c) {
      SetOwner(game, c, c % dealtBy);
      SetArmies(game, c, 3);
    }
    game.RandomSetup = true;
    game.FortifyAtStart = false;
    game.DisplayLog = false;
    game.FightTillDeath = false;
    front = std::make_unique<HostFrontEnd>(game, local, remote,
                                           [this](int seat) { return host->GivenAnswer(seat); });
    ctx = std::make_unique<Context>(Context{game, *front, gen});
    StartGame(*ctx, true);
    game.TurnOrder = order;
    PlayRounds(*ctx);
    host =
        std::make_unique<GameHost>(*ctx, testing::kHostCode, testing::TestHostIdentity(), remote);
    if (host->Listen(QHostAddress::LocalHost, 0))
      qFatal("the host could not listen on the loopback address");
    QObject::connect(host.get(), &GameHost::ActionApplied, [this] { PlayOn(); });
  }

  void PlayOn() {
    const LoopStatus status = HumanTurnEnded(game) ? PlayRounds(*ctx) : LoopStatus::HumanTurn;
    host->SendState();
    if (status != LoopStatus::HumanTurn)
      host->SendGameOver("The game is over");
  }

  std::string State() const { return ExactSavedGameText(game, gen); }

  MemorySettingsStore settings;
  Generator gen{11};
  Game base;
  Game game;
  SilentFrontEnd local;
  std::unique_ptr<HostFrontEnd> front;
  std::unique_ptr<Context> ctx;
  std::unique_ptr<GameHost> host;
};

// The joining player's window.
struct ClientTable {
  explicit ClientTable(HostTable &host)
      : h(host), window(std::make_unique<MainWindow>(QStringLiteral(KORDANTH_SOURCE_DATA_DIR))),
        session(new ClientSession(*window, host.base, settings)) {
    QObject::connect(session, &ClientSession::stateReceived, [this] { ++states; });
    // Computer turns shown at once, unless a test chooses otherwise.
    session->replay().SetSpeed(ComputerSpeed::Instant);
  }

  void Join(const WaitLimits &limits = kJoinWaitLimits) {
    session->Join(QStringLiteral("127.0.0.1"), h.host->Port(), kTypedCode, limits);
    QVERIFY(WaitSynced());
  }
  // Until a state comes that shows the host's game as it stands.
  bool WaitSynced() {
    const int before = states;
    return QTest::qWaitFor(
        [this, before] { return states > before && session->lastState() == h.State(); }, kWaitMs);
  }
  QString Hint() const { return session->guide().statusLine()->hint()->text(); }

  HostTable &h;
  MemorySettingsStore settings;
  std::unique_ptr<MainWindow> window;
  ClientSession *session; // the window's
  int states = 0;
};

// The client's labels show the host's game as a player of seat 0 sees it.
void CheckLabelsShowHost(const ClientTable &c) {
  const Game &host = c.h.game;
  for (int country = 0; country < kCountries; ++country)
    QCOMPARE(c.window->country(country)->text(), ToDisplayText(CountryLabelText(host, country)));
  QCOMPARE(c.window->labelStats()->text(), ToDisplayText(StatsTableText(host)));
  QCOMPARE(c.window->cardsLabel()->text(), ToDisplayText(HandText(host, 0)));
  QCOMPARE(c.window->tradesLabel()->text(), QString::number(host.TradeInCount));
  QCOMPARE(c.window->endButton()->text(), ToDisplayText(EndButtonText(host)));
}

// Joins through the dialog, with its Join button, at port of the loopback.
ModalScript::Step JoinAt(quint16 port, const std::string &code) {
  return [port, code](QWidget *modal) {
    auto *dialog = qobject_cast<JoinDialog *>(modal);
    QVERIFY(dialog != nullptr);
    dialog->addressEdit()->setText(QStringLiteral("127.0.0.1"));
    dialog->portBox()->setValue(port);
    dialog->codeEdit()->setText(QString::fromStdString(code));
    QTest::mouseClick(dialog->joinButton(), Qt::LeftButton);
  };
}

// Seat 0 in its main phase with nothing to place, fighting till death, and
// California's 30 armies selected next to Appalachia's one.
void AimAtAppalachia(HostTable &h) {
  Player &player = h.game.Players[0];
  h.game.Phase = GamePhase::Main;
  h.game.FightTillDeath = true;
  player.StartArmiesLeft = 0;
  player.Pool = 0;
  player.Selected = kCalifornia;
  SetArmies(h.game, kCalifornia, 30);
  SetArmies(h.game, kAppalachia, 1);
}

} // namespace

class ClientWindowTest : public QObject {
  Q_OBJECT

private slots:
  void clicksOnTheClientWindowPlayTheHostsGame() {
    HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
    QCOMPARE(h.game.Loop.WaitingSeat, 0);
    h.host->Begin();
    ClientTable c(h);
    c.Join();
    QCOMPARE(c.session->seat(), 0);
    QVERIFY(c.window->isVisible());
    QVERIFY(c.session->OwnTurnWaits());
    CheckLabelsShowHost(c);
    // The host's game is not this window's to start, load or change.
    const GameMenus &menus = c.session->frontEnd().menus();
    for (Command command : {Command::SaveGame, Command::Stats, Command::Exit, Command::About})
      QVERIFY(menus.action(command)->isVisible());
    for (Command command : {Command::NewGame, Command::LoadGame, Command::LoadScenario,
                            Command::FightTillDeath, Command::QuickEnding})
      QVERIFY(!menus.action(command)->isVisible() && !menus.action(command)->isEnabled());
    for (QAction *menu : c.window->menuBar()->actions()) {
      if (menu->text() == QStringLiteral("&Options"))
        QVERIFY(!menu->isVisible());
    }

    // Placing, one army a click; End Turn before that is refused by the
    // rules, with their hint.
    const int pool = h.game.Players[0].Pool;
    QVERIFY(pool > 0);
    QTest::mouseClick(c.window->endButton(), Qt::LeftButton);
    QVERIFY(c.WaitSynced());
    QCOMPARE(c.Hint(), QString::fromUtf8(kHintPlaceBeforeEnding));
    QCOMPARE(h.game.Players[0].Pool, pool);
    for (int i = 0; i < pool; ++i) {
      QTest::mouseClick(c.window->country(kCalifornia), Qt::LeftButton);
      QVERIFY(c.WaitSynced());
      QCOMPARE(Armies(h.game, kCalifornia), 3 + i + 1);
    }
    QCOMPARE(h.game.Players[0].Pool, 0);
    CheckLabelsShowHost(c);

    // Selected (the last placement leaves it so), then one exchange of dice
    // against the enemy neighbour.
    if (h.game.Players[0].Selected != kCalifornia) {
      QTest::mouseClick(c.window->country(kCalifornia), Qt::LeftButton);
      QVERIFY(c.WaitSynced());
    }
    QCOMPARE(h.game.Players[0].Selected, kCalifornia);
    QCOMPARE(c.window->allocation()->text(), QStringLiteral("Selected:\nCalifornia"));
    QVERIFY(c.window->country(kCalifornia)->isFramed());
    const int before = Armies(h.game, kCalifornia) + Armies(h.game, kAppalachia);
    QTest::mouseClick(c.window->country(kAppalachia), Qt::LeftButton);
    QVERIFY(c.WaitSynced());
    QVERIFY(Armies(h.game, kCalifornia) + Armies(h.game, kAppalachia) < before);
    CheckLabelsShowHost(c);

    // A click on a country's land acts as one on its label; a release on
    // the sea clears the selection.
    QTest::mouseClick(c.window->board(), Qt::LeftButton, {},
                      testing::LandPoint(*c.window->board(), 20));
    QVERIFY(c.WaitSynced());
    QCOMPARE(h.game.Players[0].Selected, 20);
    const QPoint sea(700, 30);
    QCOMPARE(c.window->board()->CountryAt(sea), -1);
    QTest::mouseClick(c.window->board(), Qt::LeftButton, {}, sea);
    QVERIFY(c.WaitSynced());
    QCOMPARE(h.game.Players[0].Selected, -1);
    QVERIFY(!c.window->country(20)->isFramed());

    // End Turn: the host plays the Dummy's turn and the next one is ours again.
    const int turns = h.game.Loop.TurnsPlayed;
    QTest::mouseClick(c.window->endButton(), Qt::LeftButton);
    QVERIFY(c.WaitSynced());
    QVERIFY(h.game.Loop.TurnsPlayed >= turns + 2);
    QCOMPARE(h.game.Loop.WaitingSeat, 0);
    QVERIFY(c.session->OwnTurnWaits());
    CheckLabelsShowHost(c);
    QCOMPARE(c.Hint(), QStringLiteral("Your turn."));
  }

  // At the player's own computer speed the client plays the host's turns
  // again from each state and shows them step by step, with the game log;
  // a state that no play leads to is taken as it comes.
  void theClientShowsTheHostsTurnsAtItsOwnPace() {
    HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
    h.host->Begin();
    ClientTable c(h);
    testing::ManualClock clock;
    c.session->replay().SetClock(clock);
    c.session->replay().SetSpeed(ComputerSpeed::Normal);
    c.Join();
    QVERIFY(c.session->windowMenus().speedAction(ComputerSpeed::Normal)->isVisible());
    const auto playShown = [&] {
      for (int step = 0; step < 1000 && c.session->replay().Playing(); ++step)
        clock.Advance();
      QVERIFY(!c.session->replay().Playing());
    };

    const int pool = h.game.Players[0].Pool;
    for (int i = 0; i < pool; ++i) {
      QTest::mouseClick(c.window->country(kCalifornia), Qt::LeftButton);
      QVERIFY(c.WaitSynced());
    }
    // The exchange of dice is shown from the client's own play of it.
    QTest::mouseClick(c.window->country(kAppalachia), Qt::LeftButton);
    QVERIFY(c.WaitSynced());
    QVERIFY(c.session->playedLastState());
    QVERIFY(c.session->replay().Playing());
    QCOMPARE(ExactSavedGameText(c.session->game(), h.gen), h.State());
    playShown();
    QVERIFY(c.session->gameLog().text().contains(QStringLiteral("Appalachia")));
    // Once shown, the throw stays on the board, as after a local attack.
    QVERIFY(c.window->findChild<BattlePanel *>()->dice().Thrown);
    CheckLabelsShowHost(c);

    // The Dummy's turn, step by step.
    const QString before = c.session->gameLog().text();
    const std::size_t paused = clock.delays.size();
    QTest::mouseClick(c.window->endButton(), Qt::LeftButton);
    QVERIFY(c.WaitSynced());
    QVERIFY(c.session->playedLastState());
    QVERIFY(c.session->replay().Playing());
    playShown();
    QVERIFY(clock.delays.size() > paused);
    QVERIFY(c.session->gameLog().text().size() > before.size());
    CheckLabelsShowHost(c);
    QCOMPARE(c.Hint(), QStringLiteral("Your turn."));

    // The host's game changed by no click: the state is shown as it came.
    SetArmies(h.game, kAppalachia, 9);
    const QString logged = c.session->gameLog().text();
    h.host->SendState();
    QVERIFY(c.WaitSynced());
    QVERIFY(!c.session->playedLastState());
    QVERIFY(!c.session->replay().Playing());
    QCOMPARE(c.session->gameLog().text(), logged);
    CheckLabelsShowHost(c);
  }

  // Seat 1, another remote seat whose player is away, plays first and holds
  // three cards; our seat 0 holds one.
  void outOfTurnNothingIsSentAndOnlyTheOwnHandShows() {
    HostTable h({PlayerType::Human, PlayerType::Human, PlayerType::Dummy}, 3,
                {1, 0, 2, 3, 4, 5, 6});
    QCOMPARE(h.game.Loop.WaitingSeat, 1);
    for (int seat : {1, 1, 1, 0})
      DrawCard(*h.ctx, seat);
    h.host->Begin();
    ClientTable c(h);
    c.Join();
    QCOMPARE(c.session->seat(), 0);
    QVERIFY(!c.session->OwnTurnWaits());

    // The local window shows the waiting seat's hand; this one only ours.
    const QString own = ToDisplayText(HandText(h.game, 0));
    QVERIFY(own != ToDisplayText(HandText(h.game, 1)));
    QCOMPARE(c.window->cardsLabel()->text(), own);
    QCOMPARE(c.window->labelStats()->text(), ToDisplayText(StatsTableText(h.game)));

    // Clicks out of turn: a hint, the popup of the press, and nothing sent.
    const int mine = FirstCountryOf(h.game, 0);
    const int other = FirstCountryOf(h.game, 0, mine);
    const std::string before = h.State();
    QTest::mouseClick(c.window->country(mine), Qt::LeftButton);
    QCOMPARE(c.Hint(), QStringLiteral("Player 2 is playing: wait for your turn."));
    c.session->guide().statusLine()->SetHint("");
    QTest::mouseClick(c.window->endButton(), Qt::LeftButton);
    QCOMPARE(c.Hint(), QStringLiteral("Player 2 is playing: wait for your turn."));
    QTest::mouseClick(c.window->cardsLabel(), Qt::LeftButton);
    QTest::mouseClick(c.window->board(), Qt::LeftButton, {}, QPoint(700, 30));
    QTest::mouseClick(c.window->board(), Qt::LeftButton, {},
                      testing::LandPoint(*c.window->board(), mine));
    QTest::mousePress(c.window->country(mine), Qt::RightButton);
    QVERIFY(c.session->mapMouse().popup()->isVisible());
    QTest::mouseRelease(c.window->country(mine), Qt::RightButton);
    QVERIFY(!c.session->mapMouse().popup()->isVisible());
    QCOMPARE(h.State(), before);

    // Seat 1's turn is played on the host before it reads anything more, so
    // a click that had gone out would now act for seat 0.
    const int theirs = FirstCountryOf(h.game, 1);
    for (int step = 0; step < 100 && HumanTurnRunning(h.game) && h.game.Loop.WaitingSeat == 1;
         ++step) {
      const PlayerAction action = h.game.Players[1].Pool > 0
                                      ? PlayerAction{ActionKind::Release, theirs, MouseButton::Left}
                                      : PlayerAction{ActionKind::EndTurn};
      QVERIFY(!ApplyRemoteAction(*h.ctx, 1, action));
      if (HumanTurnEnded(h.game))
        PlayRounds(*h.ctx);
    }
    QCOMPARE(h.game.Loop.WaitingSeat, 0);
    h.host->SendState();
    QVERIFY(c.WaitSynced());
    QVERIFY(c.session->OwnTurnWaits());
    const int mineBefore = Armies(h.game, mine);
    QTest::mouseClick(c.window->country(other), Qt::LeftButton);
    QVERIFY(c.WaitSynced());
    QCOMPARE(Armies(h.game, mine), mineBefore);
    QCOMPARE(Armies(h.game, other), 4);
    QCOMPARE(h.game.Loop.WaitingSeat, 0);
    QCOMPARE(h.game.TradeInCount, 0);
    QCOMPARE(c.window->cardsLabel()->text(), ToDisplayText(HandText(h.game, 0)));
  }

  // A question of the rules during our turn comes as the window's own
  // message box; the button pressed is the answer the host goes on with, and
  // the answer the client plays the click again with.
  void aQuestionIsAskedInTheClientsWindow() {
    struct Case {
      QMessageBox::StandardButton pressed;
      int fromArmies, toArmies, freeMove;
    };
    constexpr int kBritishColumbia = 6;
    const Case cases[] = {{QMessageBox::Yes, 4, 2, kBritishColumbia}, {QMessageBox::No, 5, 1, -1}};
    for (const Case &each : cases) {
      HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
      // Seat 0 in its main phase with nothing to place and California
      // selected, next to its own British Columbia.
      Player &player = h.game.Players[0];
      h.game.Phase = GamePhase::Main;
      player.StartArmiesLeft = 0;
      player.Pool = 0;
      SetArmies(h.game, kCalifornia, 5);
      SetArmies(h.game, kBritishColumbia, 1);
      player.Selected = kCalifornia;
      player.Target = -1;
      player.FreeMove = -1;
      h.host->Begin();
      ClientTable c(h);
      c.Join();
      ModalScript script;
      script.Then([&each](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Kordanth"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        box->button(each.pressed)->click();
      });
      QTest::mouseClick(c.window->country(kBritishColumbia), Qt::LeftButton);
      QVERIFY(c.WaitSynced());
      QVERIFY(script.finished());
      QCOMPARE(script.seen, QStringList{QStringLiteral("Is this The Free Move?")});
      QCOMPARE(Armies(h.game, kCalifornia), each.fromArmies);
      QCOMPARE(Armies(h.game, kBritishColumbia), each.toArmies);
      QCOMPARE(h.game.Players[0].FreeMove, each.freeMove);
      QVERIFY(c.session->playedLastState());
      CheckLabelsShowHost(c);
    }
  }

  // The odds of the attack the mouse points at follow the host's game: once
  // the country has been taken, the line shows none, as in a local game.
  void theOddsGoOnceTheCountryIsTaken() {
    HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
    AimAtAppalachia(h);
    h.host->Begin();
    ClientTable c(h);
    c.Join();
    const QLabel *odds = c.session->guide().statusLine()->odds();
    const QPoint appalachia = testing::LandPoint(*c.window->board(), kAppalachia);
    QTest::mouseMove(c.window->board(), appalachia);
    QTRY_VERIFY_WITH_TIMEOUT(odds->text().contains(QStringLiteral("Appalachia")), kWaitMs);

    QTest::mouseClick(c.window->board(), Qt::LeftButton, {}, appalachia);
    QVERIFY(c.WaitSynced());
    QCOMPARE(h.game.Countries[kAppalachia].Owner, 0);
    QCOMPARE(c.window->board()->highlighted(), kAppalachia);
    QCOMPARE(odds->text(), QString());
  }

  // The host limits each remote turn: the window counts its own turn down
  // and, when the time is up, the host ends the turn (its armies placed) and
  // plays on to the next, whose clock starts afresh.
  void aTurnClockCountsDownAndTheTurnEndsOnTime() {
    HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
    TurnClocks clocks(*h.ctx, *h.host, std::chrono::milliseconds(1500));
    QObject::connect(&clocks, &TurnClocks::turnEndedOnTime, [&h] { h.PlayOn(); });
    h.host->Begin();
    ClientTable c(h);
    c.Join();
    QVERIFY(c.session->OwnTurnWaits());
    const TurnCountdown &countdown = c.session->turnCountdown();
    QTRY_VERIFY_WITH_TIMEOUT(countdown.Running(), kWaitMs);
    QVERIFY(countdown.isVisibleTo(c.window.get()));
    QCOMPARE(countdown.text(), QStringLiteral("0:02 left"));
    QTRY_COMPARE_WITH_TIMEOUT(countdown.text(), QStringLiteral("0:01 left"), kWaitMs);

    const int turns = h.game.Loop.TurnsPlayed;
    const int armies = h.game.Players[0].Armies;
    const int pool = h.game.Players[0].Pool;
    QVERIFY(pool > 0);
    // The next turn's state has come, well before its own time is up.
    QTRY_VERIFY_WITH_TIMEOUT(
        h.game.Loop.TurnsPlayed >= turns + 2 && c.session->lastState() == h.State(), kWaitMs);
    QCOMPARE(clocks.Missed(0), 1);
    QCOMPARE(h.game.Players[0].Armies, armies + pool); // the Dummy attacks nobody
    QVERIFY(c.session->OwnTurnWaits());
    QCOMPARE(c.Hint(), QStringLiteral("Your time ran out: the host ended your turn."));
    QTRY_COMPARE_WITH_TIMEOUT(countdown.text(), QStringLiteral("0:02 left"), kWaitMs);
  }

  // The click that wins the game: the client plays it again without the
  // winner's box or the statistics window of a local game; the host's end
  // of the game is told in one box, which offers to save.
  void theEndOfTheGameIsToldOnce() {
    HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
    for (int country = 0; country < kCountries; ++country)
      SetOwner(h.game, country, country == kAppalachia ? 1 : 0);
    AimAtAppalachia(h);
    h.host->Begin();
    ClientTable c(h);
    c.Join();
    QSignalSpy closed(c.session, &ClientSession::closed);
    ModalScript script;
    script.Press(QMessageBox::No);
    QTest::mouseClick(c.window->country(kAppalachia), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return closed.count() == 1; }, kWaitMs));
    QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("The game is over"));
    QCOMPARE(script.seen,
             QStringList{QStringLiteral("The game is over\n\nSave the game as it stands?")});
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(c.session->lastState(), h.State());
    QVERIFY(c.session->playedLastState());
    QCOMPARE(c.window->country(kAppalachia)->text(),
             ToDisplayText(CountryLabelText(h.game, kAppalachia)));
    QCOMPARE(h.game.Countries[kAppalachia].Owner, 0);
  }

  // The host leaves: one box tells so and offers to save; the file holds
  // the last state byte for byte and loads back as the same game.
  void theLastStateIsSavedAsAnExactSavedGame() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("joined.sav"));
    std::string last;
    {
      HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
      h.host->Begin();
      ClientTable c(h);
      c.Join();
      QTest::mouseClick(c.window->country(kCalifornia), Qt::LeftButton);
      QVERIFY(c.WaitSynced());
      last = c.session->lastState();
      QSignalSpy closed(c.session, &ClientSession::closed);
      ModalScript script;
      script.Press(QMessageBox::Yes).Then([&path](QWidget *modal) {
        ChooseInFileDialog(modal, path);
      });
      h.host.reset();
      QVERIFY(QTest::qWaitFor([&] { return closed.count() == 1; }, kWaitMs));
      QVERIFY(script.finished());
      QCOMPARE(script.unexpected, 0);
      QVERIFY(script.seen.at(0).startsWith(QStringLiteral("The host has left the game.")));
      QCOMPARE(c.Hint(), QStringLiteral("The host has left the game."));
      // Out of the game now.
      QTest::mouseClick(c.window->country(kCalifornia), Qt::LeftButton);
      QCOMPARE(c.Hint(), QStringLiteral("The game is over."));
      QCOMPARE(c.session->lastState(), last);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), last);

    // The normal Load Game gives back the same game.
    PlayingTable t;
    ModalScript script;
    script.Then([&path](QWidget *modal) { ChooseInFileDialog(modal, path); });
    t.session->menus().action(Command::LoadGame)->trigger();
    QVERIFY(script.finished());
    QCOMPARE(ExactSavedGameText(t.game, t.gen), last);
  }

  // The join dialog offers Join only with an address and a whole code that
  // reads as one, however typed; the secret alone gets a hint.
  void theJoinDialogWantsAnAddressAndACode() {
    struct Case {
      const char *address;
      const char *code;
      bool offered;
      bool hinted; // that the fingerprint is missing
    };
    const std::string undashed = QString::fromStdString(kCode).remove('-').toStdString();
    const std::string cut = kCode.substr(0, kCode.size() - 1);
    const std::string foreign = cut + "U";
    const Case cases[] = {
        {"127.0.0.1", kCode.c_str(), true, false},
        {"127.0.0.1", kTypedCode.c_str(), true, false},
        {"127.0.0.1", undashed.c_str(), true, false},
        {"", kCode.c_str(), false, false},
        {"127.0.0.1", cut.c_str(), false, false},
        {"127.0.0.1", foreign.c_str(), false, false},
        // The secret alone, as the host's code was before it pinned the host.
        {"127.0.0.1", "7KQ2-MX4D-0PRT-V9HC", false, true},
        {"127.0.0.1", "7kq2 mx4d 0prt v9hc", false, true},
    };
    JoinDialog dialog(JoinTarget{QStringLiteral("old.example"), 5000});
    QCOMPARE(dialog.addressEdit()->text(), QStringLiteral("old.example"));
    QCOMPARE(dialog.portBox()->value(), 5000);
    QVERIFY(!dialog.joinButton()->isEnabled());
    for (const Case &each : cases) {
      dialog.addressEdit()->setText(QString::fromUtf8(each.address));
      dialog.codeEdit()->setText(QString::fromUtf8(each.code));
      QVERIFY2(dialog.joinButton()->isEnabled() == each.offered, each.code);
      QVERIFY2(dialog.codeHint()->text().contains(QStringLiteral("fingerprint")) == each.hinted,
               each.code);
    }
    MemorySettingsStore settings;
    QCOMPARE(LoadJoinTarget(settings).port, kDefaultJoinPort);
    QVERIFY(LoadJoinTarget(settings).address.isEmpty());
  }

  // A wrong code: one box with the host's reason, then no window; the
  // address and port are kept for next time, the code never.
  void aRefusedJoinLeavesNothingBehind() {
    HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
    h.host->Begin();
    MemorySettingsStore settings;
    const quint16 port = h.host->Port();
    ModalScript script;
    script.Then(JoinAt(port, "2222-2222-2222-2222" + kCode.substr(19))).Press(QMessageBox::Ok);
    QPointer<ClientSession> session = JoinNetworkGameFromWindow(
        nullptr, QStringLiteral(KORDANTH_SOURCE_DATA_DIR), h.base, settings);
    QVERIFY(session != nullptr);
    QSignalSpy closed(session.data(), &ClientSession::closed);
    QVERIFY(QTest::qWaitFor([&] { return session.isNull(); }, kWaitMs));
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen.at(1), QStringLiteral("Could not join the game: wrong join code."));
    QCOMPARE(closed.count(), 1);
    for (QWidget *widget : QApplication::topLevelWidgets())
      QVERIFY(qobject_cast<MainWindow *>(widget) == nullptr);
    QCOMPARE(settings.values.at("JoinAddress"), std::string("127.0.0.1"));
    QCOMPARE(settings.values.at("JoinPort"), std::to_string(port));
    QCOMPARE(settings.values.size(), std::size_t{2});
    QCOMPARE(LoadJoinTarget(settings).port, port);
  }

  // A join that hangs, at a host that takes the connection and never
  // answers it or at one that only pings, is given up in time as a refused
  // one. Once seated, the player waits as long as the host's players think.
  void aJoinThatHangsIsGivenUpInTime() {
    const WaitLimits limits{std::chrono::milliseconds(200), std::chrono::milliseconds(300)};
    HostTable h({PlayerType::Human, PlayerType::Dummy}, 2, {0, 1, 2, 3, 4, 5, 6});
    QTcpServer mute;
    QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
    QWebSocketServer pinging(QStringLiteral("pings"), QWebSocketServer::SecureMode);
    pinging.setSslConfiguration(testing::TestHostIdentity().ServerConfiguration());
    QVERIFY(pinging.listen(QHostAddress::LocalHost, 0));
    QTimer pings;
    connect(&pinging, &QWebSocketServer::newConnection, &pinging, [&pinging, &pings] {
      QWebSocket *socket = pinging.nextPendingConnection();
      socket->setParent(&pinging);
      connect(&pings, &QTimer::timeout, socket, [socket] { socket->ping(); });
    });
    pings.start(50);
    struct Case {
      quint16 port;
      const char *told;
    };
    const Case cases[] = {
        {mute.serverPort(), "Could not join the game: could not connect to the host in time."},
        {pinging.serverPort(), "Could not join the game: the host sent nothing for too long."},
    };
    for (const Case &each : cases) {
      MemorySettingsStore settings;
      ModalScript script;
      script.Then(JoinAt(each.port, kCode)).Press(QMessageBox::Ok);
      QPointer<ClientSession> session = JoinNetworkGameFromWindow(
          nullptr, QStringLiteral(KORDANTH_SOURCE_DATA_DIR), h.base, settings, limits);
      QVERIFY(session != nullptr);
      QVERIFY(QTest::qWaitFor([&] { return session.isNull(); }, kWaitMs));
      QVERIFY(script.finished());
      QCOMPARE(script.unexpected, 0);
      QCOMPARE(script.seen.value(1), QString::fromUtf8(each.told));
      for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(qobject_cast<MainWindow *>(widget) == nullptr);
    }

    h.host->Begin();
    ClientTable c(h);
    c.Join(limits);
    QSignalSpy closed(c.session, &ClientSession::closed);
    ModalScript none;
    QTest::qWait(3 * 300);
    QCOMPARE(none.unexpected, 0);
    QCOMPARE(closed.count(), 0);
    QTest::mouseClick(c.window->country(kCalifornia), Qt::LeftButton);
    QVERIFY(c.WaitSynced());
    QCOMPARE(Armies(h.game, kCalifornia), 4);
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::ClientWindowTest)
#include "client_window_test.moc"
