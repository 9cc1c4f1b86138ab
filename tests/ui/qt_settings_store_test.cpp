#include <sys/wait.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <functional>

#include "model/game_state.h"
#include "storage/settings.h"
#include "support/watched_fifo.h"
#include "ui/settings/qt_settings_store.h"

namespace kordanth {
namespace {

// The exit status of work run in a child process, or -1 when the child has
// not ended within five seconds (it is then killed).
int StatusOfChild(const std::function<int()> &work) {
  const pid_t child = fork();
  if (child == 0)
    _exit(work());
  for (int waited = 0; waited < 500; ++waited) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    QThread::msleep(10);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

class QtSettingsStoreTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir home_;

private slots:
  // Every settings file of this test goes into a folder of its own.
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
  }

  void nothingIsFoundBeforeTheFirstRun() {
    QtSettingsStore store;
    QCOMPARE(store.Read("PType 0"), std::nullopt);
  }

  // The leading blank of " 0" must survive the settings file.
  void theElevenValuesComeBackAsTheyWereWritten() {
    Game game;
    game.DisplayLog = false;
    game.Players[4].PType = PlayerType::Dummy;
    {
      QtSettingsStore store;
      SaveSettings(game, store);
    }
    QtSettingsStore store;
    QCOMPARE(store.Read("DisplayLog"), std::optional<std::string>(" 0"));
    QCOMPARE(store.Read("QuickEnding"), std::optional<std::string>("-1"));
    QCOMPARE(store.Read("PType 4"), std::optional<std::string>(" 4"));
    QCOMPARE(store.Read("PType4"), std::nullopt);

    const QSettings plain("Brennick", "Kordanth");
    QCOMPARE(plain.allKeys().size(), 11);

    Game loaded;
    LoadSettings(loaded, store);
    QCOMPARE(loaded.DisplayLog, false);
    QCOMPARE(loaded.Players[4].PType, PlayerType::Dummy);
  }

  // A number stored by another program as a number, not a text.
  void aValueStoredAsANumberReadsAsThatNumber() {
    QSettings("Brennick", "Kordanth").setValue("PType 5", 2);
    QtSettingsStore store;
    Game game;
    LoadSettings(game, store);
    QCOMPARE(game.Players[5].PType, PlayerType::Hard);
  }

  // Opening a named pipe waits for a writer, and Qt's lock file waits for ever
  // on one: the settings file, or its lock file, being a pipe must block
  // neither the start nor the writing at the end. The defaults stand and the
  // values are not kept. The store is tried in a child process, so that a
  // store that blocks fails the test instead of hanging it.
  void aNamedPipeForTheFileIsLeftUnopened_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("settings file") << "Kordanth.conf";
    QTest::newRow("its lock file") << "Kordanth.conf.lock";
  }
  void aNamedPipeForTheFileIsLeftUnopened() {
    QFETCH(QString, name);
    const QString folder = home_.path() + "/Brennick";
    QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
    const testing::WatchedFifo pipe((folder + "/" + name).toStdString());
    QVERIFY(pipe.Made());
    const int status = StatusOfChild([] {
      QtSettingsStore store;
      Game game;
      SaveSettings(game, store);
      return store.Read("DisplayLog") ? 1 : 0;
    });
    QCOMPARE(status, 0);
    QVERIFY(!pipe.WasOpened());
  }
};

} // namespace
} // namespace kordanth

QTEST_GUILESS_MAIN(kordanth::QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
