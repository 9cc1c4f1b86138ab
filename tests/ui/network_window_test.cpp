// A network game between two windows in two processes on the loopback: this
// program hosts the game in its window and starts itself again as the
// joining player's window, which places armies, attacks and ends its turn
// with mouse events on its own labels and button. The host's board must then
// show what the remote player did, label for label.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>
#include <string_view>

#include "net/state_hash.h"
#include "play/round_loop.h"
#include "play/startup.h"
#include "storage/saved_game.h"
#include "support/memory_settings_store.h"
#include "support/playing_table.h"
#include "support/remote_seat.h"
#include "ui/board/main_window.h"
#include "ui/network/client_session.h"
#include "ui/network/network_hosting.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

constexpr std::string_view kClientRole = "--client-window";
constexpr int kWait = 30000;

const Country &CountryIn(const Game &game, int country) {
  return game.Countries[static_cast<std::size_t>(country)];
}

// The label texts of every country, one line each.
QString LabelTexts(const MainWindow &window) {
  QString texts;
  for (int c = 0; c < kCountries; ++c)
    texts += window.country(c)->text() + QLatin1Char('\n');
  return texts;
}

// The joining player's program. It plays one turn with the mouse and, once
// its next turn waits, writes what it did and saw: "placed F N" (N armies
// onto F), "fought F A T O B" (after the attack on T: F's armies, T's owner
// and armies), the label texts, and the state line of the last state.
class ClientWindowRun {
public:
  ClientWindowRun() {
    StartUpWithoutWindow(base_, gen_, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings_);
  }

  int Play(quint16 port, const std::string &code) {
    // No box may open on the way: one is noted and closed, so that the run
    // fails instead of waiting for a click that never comes.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [this] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        unexpectedBox_ = box->text().toStdString();
        box->reject();
      }
    });
    boxes.start(200);
    MainWindow window(QStringLiteral(KORDANTH_SOURCE_DATA_DIR));
    ClientSession &client = *new ClientSession(window, base_, settings_); // the window's
    client.Join(QStringLiteral("127.0.0.1"), port, code);
    if (!QTest::qWaitFor([&] { return client.OwnTurnWaits(); }, kWait))
      return Fail("its turn never came");
    const Game &game = client.game();
    const int seat = client.seat();
    const auto [from, to] = testing::AttackFromTo(game, seat);
    if (from < 0)
      return Fail("no country to attack from");

    // Every army of the turn onto the country the attack goes from.
    const int toPlace = game.Players[seat].Pool;
    while (game.Players[seat].Pool > 0) {
      const int pool = game.Players[seat].Pool;
      QTest::mouseClick(window.country(from), Qt::LeftButton);
      if (!QTest::qWaitFor([&] { return game.Players[seat].Pool < pool; }, kWait))
        return Fail("a placement never came back");
    }
    std::printf("placed %d %d\n", from, toPlace);

    // Select the country (the last army placed may have selected it
    // already), then attack the neighbour once.
    const int fromArmies = CountryIn(game, from).Armies;
    const int toArmies = CountryIn(game, to).Armies;
    if (game.Players[seat].Selected != from)
      QTest::mouseClick(window.country(from), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return game.Players[seat].Selected == from; }, kWait))
      return Fail("the selection never came back");
    QTest::mouseClick(window.country(to), Qt::LeftButton);
    if (!QTest::qWaitFor(
            [&] {
              return CountryIn(game, from).Armies < fromArmies ||
                     CountryIn(game, to).Armies < toArmies || CountryIn(game, to).Owner == seat;
            },
            kWait))
      return Fail("the attack never came back");
    const Country &fromNow = CountryIn(game, from);
    const Country &toNow = CountryIn(game, to);
    std::printf("fought %d %d %d %d %d\n", from, int{fromNow.Armies}, to, int{toNow.Owner},
                int{toNow.Armies});

    const int turnsBefore = game.Loop.TurnsPlayed;
    QTest::mouseClick(window.endButton(), Qt::LeftButton);
    if (!QTest::qWaitFor(
            [&] { return game.Loop.TurnsPlayed > turnsBefore && client.OwnTurnWaits(); }, kWait))
      return Fail("its next turn never came");
    // The steps of the turns between, shown at the window's own pace, end
    // on the state as it came.
    if (!QTest::qWaitFor([&] { return !client.replay().Playing(); }, kWait))
      return Fail("the replay never ended");
    if (!unexpectedBox_.empty())
      return Fail(("a box opened: " + unexpectedBox_).c_str());
    std::fputs((LabelTexts(window).toStdString() + StateHashLine(client.lastState())).c_str(),
               stdout);
    std::fflush(stdout);
    return 0;
  }

private:
  static int Fail(const char *why) {
    std::fprintf(stderr, "client window: %s\n", why);
    return 1;
  }

  Game base_;
  Generator gen_{1};
  std::string unexpectedBox_;
  testing::MemorySettingsStore settings_;
};

// Seat 0 holds the even countries, seat 1 the odd ones.
int ByParity(int country) { return country % 2; }

} // namespace

class NetworkWindowTest : public QObject {
  Q_OBJECT

private slots:
  void RemotePlayersMouseTurnShowsOnTheHostsBoard();
};

void NetworkWindowTest::RemotePlayersMouseTurnShowsOnTheHostsBoard() {
  testing::PlayingTable t;
  t.PlayFrom(ByParity, 3);
  const std::optional<std::string> error = t.session->HostGame(testing::RemoteSeatZero(true));
  QVERIFY2(!error, error ? error->c_str() : "");
  const int turnsBefore = t.game.Loop.TurnsPlayed;

  QProcess client;
  client.start(QCoreApplication::applicationFilePath(),
               {QString::fromLatin1(kClientRole), QString::number(*t.session->hostingPort()),
                QString::fromStdString(testing::WholeHostCode(*t.session->hosting().Identity()))});
  QVERIFY(client.waitForStarted(kWait));
  const bool ended =
      QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 2 * kWait);
  const QByteArray errors = client.readAllStandardError();
  QVERIFY2(ended && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
           errors.constData());

  const QStringList lines = QString::fromLocal8Bit(client.readAllStandardOutput()).split('\n');
  QCOMPARE(lines.size(), 2 + kCountries + 2); // the last line is empty
  const QStringList placed = lines[0].split(' ');
  const QStringList fought = lines[1].split(' ');
  QCOMPARE(placed.size(), 3);
  QCOMPARE(fought.size(), 6);
  const int from = placed[1].toInt();
  QVERIFY(placed[2].toInt() > 0);

  // The host played the remote turn and the Dummy's after it, and waits for
  // the remote seat again.
  const Game &game = t.game;
  QVERIFY(game.Loop.TurnsPlayed >= turnsBefore + 2);
  QVERIFY(HumanTurnRunning(game));
  QCOMPARE(game.Loop.WaitingSeat, 0);
  // The armies placed and the attack, as the client saw them; the Dummy
  // touches none of seat 0's countries.
  QCOMPARE(fought[1].toInt(), from);
  QCOMPARE(CountryIn(game, from).Armies, fought[2].toInt());
  QVERIFY(fought[2].toInt() > 3);
  const int to = fought[3].toInt();
  QCOMPARE(CountryIn(game, to).Owner, fought[4].toInt());
  // Both boards show the same labels, and both programs hold the same game.
  QCOMPARE(LabelTexts(*t.window), lines.mid(2, kCountries).join('\n') + '\n');
  QCOMPARE(lines[2 + kCountries],
           QString::fromStdString(StateHashLine(ExactSavedGameText(game, t.gen))).trimmed());
}

} // namespace kordanth

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc == 4 && argv[1] == kordanth::kClientRole)
    return kordanth::ClientWindowRun().Play(static_cast<quint16>(std::stoi(argv[2])), argv[3]);
  kordanth::NetworkWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "network_window_test.moc"
