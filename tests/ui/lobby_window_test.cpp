// The lobby, the chat and watching, window to window: a hosted game and
// joined windows in the same process on the loopback address gather in the
// lobby, see each other's names, move seats, mark ready and chat; the host
// starts the game; a watcher sees the board and no seat's cards.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

#include "model/board.h"
#include "storage/saved_game.h"
#include "support/memory_settings_store.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "support/remote_seat.h"
#include "ui/board/status_line.h"
#include "ui/network/chat_panel.h"
#include "ui/network/client_session.h"
#include "ui/network/join_dialog.h"
#include "ui/network/lobby_window.h"
#include "ui/settings/join_settings.h"

namespace kordanth {

using testing::MemorySettingsStore;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

constexpr int kWaitMs = 5000;
// A line that would show a picture and bold type, were it read as markup.
const QString kMarkup = QStringLiteral("<b>hi</b> <img src=x>");

// Three seats played from other machines and a Hard computer player, on any
// free port.
HostChoice ThreeRemoteSeats() {
  HostChoice choice = testing::RemoteSeatZero(false);
  choice.types = {PlayerType::Human, PlayerType::Human, PlayerType::Human, PlayerType::Hard,
                  PlayerType::None,  PlayerType::None,  PlayerType::None};
  choice.remote = {true, true, true, false, false, false, false};
  choice.name = "Hostess";
  return choice;
}

// A window that joined the hosted game, as Join Network Game makes one.
struct Joiner {
  Joiner(PlayingTable &host, const QString &name, bool watch = false)
      : window(std::make_unique<MainWindow>(QStringLiteral(KORDANTH_SOURCE_DATA_DIR))),
        session(new ClientSession(*window, host.game, settings)) {
    session->replay().SetSpeed(ComputerSpeed::Instant);
    session->Join(QStringLiteral("127.0.0.1"), *host.session->hostingPort(),
                  testing::WholeHostCode(*host.session->hosting().Identity()), name, watch);
  }
  LobbyWindow *lobby() const { return session->lobby(); }
  QString Hint() const { return session->guide().statusLine()->hint()->text(); }

  MemorySettingsStore settings;
  std::unique_ptr<MainWindow> window;
  ClientSession *session; // the window's
};

bool HasLobby(const Joiner &joiner) { return joiner.lobby() != nullptr; }

// The names a lobby shows at the seats, "free" for a free one.
QString Names(const LobbyWindow &lobby, int seats) {
  QStringList names;
  for (int seat = 0; seat < seats; ++seat)
    names << lobby.nameLabel(seat)->text();
  return names.join(QLatin1Char('|'));
}

// Every lobby, the host's and the players', shows these names at seats 0..2.
bool AllShow(const PlayingTable &host, std::initializer_list<const Joiner *> joiners,
             const QString &names) {
  if (host.session->hosting().lobby() == nullptr ||
      Names(*host.session->hosting().lobby(), 3) != names)
    return false;
  for (const Joiner *joiner : joiners) {
    if (!HasLobby(*joiner) || Names(*joiner->lobby(), 3) != names)
      return false;
  }
  return true;
}

// The host's lobby marks these seats ready, and no other of 0..2.
bool HostSeesReady(const PlayingTable &host, std::initializer_list<int> seats) {
  const LobbyWindow *lobby = host.session->hosting().lobby();
  for (int seat = 0; seat < 3; ++seat) {
    const bool ready = std::find(seats.begin(), seats.end(), seat) != seats.end();
    if (lobby->readyLabel(seat)->text().isEmpty() == ready)
      return false;
  }
  return true;
}

} // namespace

class LobbyWindowTest : public QObject {
  Q_OBJECT

private slots:
  void playersGatherChatAndStartWhileAWatcherSeesNoCards() {
    PlayingTable t;
    const auto error = t.session->GatherPlayers(ThreeRemoteSeats());
    QVERIFY2(!error, error ? error->c_str() : "");
    t.session->hosting().OpenLobby();
    LobbyWindow *hostLobby = t.session->hosting().lobby();
    QVERIFY(hostLobby != nullptr && hostLobby->isVisible());
    // Nobody has come: the seats are free, the host's own name at no seat
    // of its own, the Hard seat as New Game names it.
    QCOMPARE(Names(*hostLobby, 3), QStringLiteral("free|free|free"));
    QCOMPARE(hostLobby->typeLabel(0)->text(), QStringLiteral("Remote"));
    QCOMPARE(hostLobby->typeLabel(3)->text(), QStringLiteral("Hard"));
    QVERIFY(!hostLobby->startButton()->isEnabled());

    Joiner ann(t, QStringLiteral("Ann"));
    QTRY_VERIFY_WITH_TIMEOUT(AllShow(t, {&ann}, QStringLiteral("Ann|free|free")), kWaitMs);
    Joiner ben(t, QStringLiteral("Ben"));
    QTRY_VERIFY_WITH_TIMEOUT(AllShow(t, {&ann, &ben}, QStringLiteral("Ann|Ben|free")), kWaitMs);
    Joiner dee(t, QStringLiteral("Dee"), true);
    QTRY_VERIFY_WITH_TIMEOUT(HasLobby(dee), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(hostLobby->watchersLabel()->text(), QStringLiteral("Watching: Dee"),
                              kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(ann.lobby()->watchersLabel()->text(), QStringLiteral("Watching: Dee"),
                              kWaitMs);
    // Until the game begins, only the lobbies show.
    QVERIFY(!ann.window->isVisible() && !dee.window->isVisible());
    QVERIFY(ann.lobby()->isVisible());

    // A line with markup in it shows as typed, in every window's chat.
    ann.lobby()->chat()->typingLine()->setText(kMarkup);
    QTest::keyClick(ann.lobby()->chat()->typingLine(), Qt::Key_Return);
    QVERIFY(ann.lobby()->chat()->typingLine()->text().isEmpty());
    const QString said = QStringLiteral("Ann: ") + kMarkup;
    for (const Joiner *joiner : {&ann, &ben, &dee})
      QTRY_COMPARE_WITH_TIMEOUT(joiner->lobby()->chat()->text(), said, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(hostLobby->chat()->text(), said, kWaitMs);
    // The host's line and a watcher's line reach everyone too.
    hostLobby->chat()->typingLine()->setText(QStringLiteral("welcome"));
    QTest::keyClick(hostLobby->chat()->typingLine(), Qt::Key_Return);
    dee.lobby()->chat()->typingLine()->setText(QStringLiteral("just looking"));
    QTest::keyClick(dee.lobby()->chat()->typingLine(), Qt::Key_Return);
    const QString all = said + QStringLiteral("\nHostess: welcome\nDee: just looking");
    for (const Joiner *joiner : {&ann, &ben, &dee})
      QTRY_COMPARE_WITH_TIMEOUT(joiner->lobby()->chat()->text(), all, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(hostLobby->chat()->text(), all, kWaitMs);

    // Ben takes the free seat 2 himself; the host moves Ann to seat 1.
    QVERIFY(!ben.lobby()->takeSeatButton(1)->isVisible());
    QVERIFY(ben.lobby()->takeSeatButton(2)->isVisible());
    QTest::mouseClick(ben.lobby()->takeSeatButton(2), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(AllShow(t, {&ann, &ben}, QStringLiteral("Ann|free|Ben")), kWaitMs);
    QCOMPARE(ben.session->seat(), 2);
    QComboBox *move = hostLobby->moveList(0);
    const int toSeatOne = move->findData(1);
    QVERIFY(toSeatOne > 0);
    QCOMPARE(move->findData(2), -1); // taken
    move->activated(toSeatOne);
    QTRY_VERIFY_WITH_TIMEOUT(AllShow(t, {&ann, &ben}, QStringLiteral("free|Ann|Ben")), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(ann.session->seat(), 1, kWaitMs);

    // Ready marks: Start waits for every remote seat taken and ready.
    QTest::mouseClick(ann.lobby()->readyBox(), Qt::LeftButton);
    QTest::mouseClick(ben.lobby()->readyBox(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(HostSeesReady(t, {1, 2}), kWaitMs);
    QVERIFY(!hostLobby->startButton()->isEnabled());
    Joiner cy(t, QStringLiteral("Cy"));
    QTRY_VERIFY_WITH_TIMEOUT(AllShow(t, {&ann, &ben, &cy}, QStringLiteral("Cy|Ann|Ben")), kWaitMs);
    QVERIFY(!hostLobby->startButton()->isEnabled());
    // A watcher has no seat to take and no ready mark.
    QVERIFY(dee.lobby()->readyBox() == nullptr);
    for (int seat = 0; seat < kSeats; ++seat)
      QVERIFY(dee.lobby()->takeSeatButton(seat) == nullptr);
    QTest::mouseClick(cy.lobby()->readyBox(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(hostLobby->startButton()->isEnabled(), kWaitMs);
    QVERIFY(HostSeesReady(t, {0, 1, 2}));
    // Ann changes her mind, and back, each time once her lobby shows the
    // host's last word.
    const auto annSees = [&ann](const char *ready) {
      return ann.lobby()->readyLabel(1)->text() == QLatin1String(ready);
    };
    QTRY_VERIFY_WITH_TIMEOUT(
        annSees("ready") && HasLobby(cy) && cy.lobby()->readyBox()->isChecked(), kWaitMs);
    QTest::mouseClick(ann.lobby()->readyBox(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!hostLobby->startButton()->isEnabled(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(annSees(""), kWaitMs);
    QVERIFY(!ann.lobby()->readyBox()->isChecked());
    QTest::mouseClick(ann.lobby()->readyBox(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(hostLobby->startButton()->isEnabled(), kWaitMs);

    QTest::mouseClick(hostLobby->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(t.session->hosting().lobby() == nullptr, kWaitMs);
    const auto synced = [&t](const Joiner &joiner) {
      return joiner.session->lastState() == ExactSavedGameText(t.game, t.gen);
    };
    for (const Joiner *joiner : {&ann, &ben, &cy, &dee}) {
      QTRY_VERIFY_WITH_TIMEOUT(synced(*joiner), kWaitMs);
      QVERIFY(joiner->window->isVisible());
      QVERIFY(!HasLobby(*joiner));
      // The chat goes on beside the board, with what was said in the lobby
      // since the window joined.
      QVERIFY(ChatDock(joiner->session->chat())->isVisible());
      QCOMPARE(joiner->session->chat().text(), joiner == &cy ? QString() : all);
    }
    QVERIFY(ChatDock(*t.session->hosting().chat())->isVisible());

    // The watcher sees the host's board, and no seat's cards.
    QVERIFY(dee.session->watching());
    QCOMPARE(dee.session->seat(), -1);
    for (int country = 0; country < kCountries; ++country)
      QCOMPARE(dee.window->country(country)->text(), t.window->country(country)->text());
    QVERIFY(dee.window->cardsLabel()->text().trimmed().isEmpty());
    // Its clicks send nothing: the host's game stays as it is.
    const std::string before = ExactSavedGameText(t.game, t.gen);
    for (int country = 0; country < kCountries; ++country)
      QTest::mouseClick(dee.window->country(country), Qt::LeftButton);
    QTest::mouseClick(dee.window->endButton(), Qt::LeftButton);
    QCOMPARE(dee.Hint(), QStringLiteral("You are watching: you play no seat."));
    QTest::qWait(200);
    QCOMPARE(ExactSavedGameText(t.game, t.gen), before);

    // Chat in the game, from the dock.
    ben.session->chat().typingLine()->setText(QStringLiteral("good luck"));
    QTest::keyClick(ben.session->chat().typingLine(), Qt::Key_Return);
    const QString more = all + QStringLiteral("\nBen: good luck");
    QTRY_COMPARE_WITH_TIMEOUT(dee.session->chat().text(), more, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(t.session->hosting().chat()->text(), more, kWaitMs);
  }

  // Lines said faster than the host passes them on come back as a hint
  // under the typing line; the lines passed on show as said.
  void tooManyLinesAtOnceShowAHint() {
    PlayingTable t;
    QVERIFY(!t.session->GatherPlayers(ThreeRemoteSeats()));
    Joiner ann(t, QStringLiteral("Ann"));
    QTRY_VERIFY_WITH_TIMEOUT(HasLobby(ann), kWaitMs);
    ChatPanel *chat = ann.lobby()->chat();
    QVERIFY(chat->hint()->isHidden());
    for (int line = 1; line <= 10; ++line) {
      chat->typingLine()->setText(QStringLiteral("line %1").arg(line));
      QTest::keyClick(chat->typingLine(), Qt::Key_Return);
    }
    QTRY_VERIFY_WITH_TIMEOUT(chat->hint()->isVisibleTo(chat), kWaitMs);
    QCOMPARE(chat->hint()->text(), QStringLiteral("Too many lines: wait a moment."));
    QTRY_VERIFY_WITH_TIMEOUT(chat->text().startsWith(QStringLiteral("Ann: line 1\n")), kWaitMs);
    QVERIFY(!chat->text().contains(QStringLiteral("line 10")));
    // The typing line takes no more than a line's worth.
    chat->typingLine()->setText(QString(300, QLatin1Char('x')));
    QCOMPARE(chat->typingLine()->text().size(), 200);
  }

  // Cancel in the host's lobby ends the hosting: a player's lobby is told
  // the host has left, and the lobby closes with its window; the host's board
  // plays on as a local game.
  void cancellingTheLobbyEndsTheHosting() {
    PlayingTable t;
    QVERIFY(!t.session->GatherPlayers(ThreeRemoteSeats()));
    t.session->hosting().OpenLobby();
    Joiner ann(t, QStringLiteral("Ann"));
    QTRY_VERIFY_WITH_TIMEOUT(HasLobby(ann), kWaitMs);
    ModalScript script;
    script.Press(QMessageBox::Ok);
    QSignalSpy closed(ann.session, &ClientSession::closed);
    QTest::mouseClick(t.session->hosting().lobby()->cancelButton(), Qt::LeftButton);
    QVERIFY(!t.session->hostingPort());
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, kWaitMs);
    QVERIFY(script.finished());
    QCOMPARE(script.seen.value(0), QStringLiteral("The host has left the game."));
    QTRY_VERIFY_WITH_TIMEOUT(!HasLobby(ann), kWaitMs);
    QVERIFY(t.session->hosting().lobby() == nullptr);
    QVERIFY(!ann.window->isVisible());
  }

  // The name in the join dialog: Join only for a name the host takes; the
  // name is kept once it differs from the default.
  void theJoinDialogWantsAName() {
    struct Case {
      QString name;
      bool offered;
    };
    const Case cases[] = {
        {QStringLiteral("Ann"), true},
        {QStringLiteral("  Ann Lee  "), true},
        {QString(24, QLatin1Char('n')), true},
        {QStringLiteral("Zoë 🙂"), true},
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("A\tB"), false},
        {QStringLiteral("A") + QChar(0x202E) + QStringLiteral("B"), false},
    };
    JoinDialog dialog(JoinTarget{QStringLiteral("127.0.0.1"), 5000});
    dialog.codeEdit()->setText(
        QString::fromStdString(testing::WholeHostCode(testing::TestHostIdentity())));
    // The default name, before one was chosen.
    QCOMPARE(dialog.nameEdit()->text(), DefaultPlayerName());
    QVERIFY(dialog.joinButton()->isEnabled());
    for (const Case &each : cases) {
      dialog.nameEdit()->setText(each.name);
      QVERIFY2(dialog.joinButton()->isEnabled() == each.offered, qPrintable(each.name));
    }
    QCOMPARE(dialog.nameEdit()->maxLength(), 24);
    dialog.nameEdit()->setText(QStringLiteral("  Ann  "));
    QCOMPARE(dialog.name(), QStringLiteral("Ann"));
    QVERIFY(!dialog.watchOnly());

    MemorySettingsStore settings;
    SavePlayerName(DefaultPlayerName(), settings);
    QVERIFY(settings.values.empty());
    SavePlayerName(QStringLiteral(" Ann "), settings);
    QCOMPARE(settings.values.at("PlayerName"), std::string("Ann"));
    QCOMPARE(LoadPlayerName(settings), QStringLiteral("Ann"));
    JoinDialog again(LoadJoinTarget(settings), LoadPlayerName(settings));
    QCOMPARE(again.nameEdit()->text(), QStringLiteral("Ann"));
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::LobbyWindowTest)
#include "lobby_window_test.moc"
