#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "model/game_state.h"
#include "storage/settings.h"
#include "ui/qt_settings_store.h"

namespace kordanth {
namespace {

class QtSettingsStoreTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir home_;

private slots:
  // Every settings file of this test goes into a folder of its own.
  void initTestCase() {
    QVERIFY(home_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.path());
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
};

} // namespace
} // namespace kordanth

QTEST_GUILESS_MAIN(kordanth::QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
