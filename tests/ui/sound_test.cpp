// The window's sounds: they tell what the board shows when it shows it, in a
// human's attacks and after a computer turn's replay, not at all when turned
// off, as loud as the volume step says, and never from a system without an
// audio device.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "model/board.h"
#include "play/new_game.h"
#include "support/manual_clock.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/settings/window_settings.h"
#include "ui/sound/qt_sound_output.h"
#include "ui/sound/sound_menus.h"

namespace kordanth {

using testing::ManualClock;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

constexpr int kArgentina = 0;
constexpr int kPeru = 1;
constexpr int kBrazil = 2;
constexpr int kSahara = 19;
constexpr int kEgypt = 20;
constexpr int kSouthAfrica = 23;
constexpr int kMadagascar = 24;

QString NameOf(Sound sound) { return SoundFileName(sound).chopped(4); }

class RecordingSoundOutput : public SoundOutput {
public:
  void Play(Sound sound, double gain) override { played.emplace_back(sound, gain); }
  std::vector<std::pair<Sound, double>> played;

  // The sounds in order, a run of dice as one throw.
  QStringList Heard() const {
    QStringList heard;
    for (const auto &[sound, gain] : played) {
      if (heard.empty() || sound != Sound::Dice || heard.back() != NameOf(Sound::Dice))
        heard << NameOf(sound);
    }
    return heard;
  }
};

// A playing window whose sounds go to a recorder, its replay at Normal speed
// on a clock the test moves.
struct SoundTable : PlayingTable {
  // The sounds go to other instead, when given.
  explicit SoundTable(SoundOutput *other = nullptr) : PlayingTable(7, {}, other ? other : &output) {
    session->replay().SetClock(clock);
    session->windowMenus().speedAction(ComputerSpeed::Normal)->trigger();
  }
  // Shows every step the replay still holds, then lets held sounds play.
  void ShowTheReplay() {
    while (clock.Due())
      clock.Advance();
    QTest::qWait(1);
  }
  RecordingSoundOutput output;
  ManualClock clock;
};

// Seat 0 (a human, 30 armies on every country) holds the world but for
// Argentina and Peru, half of South America, and the Sahara of seat 1, and
// Madagascar of seat 2 (Dummies, an army each). The human has placed its
// armies on Brazil and fights till death.
void ReadyToConquerTheWorld(SoundTable &t) {
  Game &game = t.game;
  for (int seat = 0; seat < kSeats; ++seat)
    game.Players[seat].PType = seat == 0  ? PlayerType::Human
                               : seat < 3 ? PlayerType::Dummy
                                          : PlayerType::None;
  for (int c = 0; c < kCountries; ++c) {
    const int owner = c == kArgentina || c == kPeru || c == kSahara ? 1 : c == kMadagascar ? 2 : 0;
    SetOwner(game, c, owner);
    SetArmies(game, c, owner == 0 ? 30 : 1);
  }
  game.RandomSetup = true;
  game.FortifyAtStart = false;
  game.DisplayLog = false;
  game.FightTillDeath = true;
  StartGame(t.ctx(), true);
  game.TurnOrder = {0, 1, 2, 3, 4, 5, 6};
  PlayRounds(t.ctx());
  while (game.Players[0].Pool > 0)
    t.Click(kBrazil);
}

// A click on a country with the mouse, then the replay it started shown.
void ClickAndShow(SoundTable &t, int country) {
  QTest::mouseClick(t.window->country(country), Qt::LeftButton);
  t.ShowTheReplay();
}

} // namespace

class SoundTest : public QObject {
  Q_OBJECT
private slots:
  // Each exchange shown at the replay's pace, or all of an attack at once.
  void theSoundsFollowTheConquestOfTheWorld_data() {
    QTest::addColumn<ComputerSpeed>("speed");
    QTest::newRow("Normal") << ComputerSpeed::Normal;
    QTest::newRow("Instant") << ComputerSpeed::Instant;
  }

  void theSoundsFollowTheConquestOfTheWorld() {
    QFETCH(ComputerSpeed, speed);
    SoundTable t;
    t.session->windowMenus().speedAction(speed)->trigger();
    ReadyToConquerTheWorld(t);
    QVERIFY(t.output.played.empty());
    // Brazil is selected after the placements.
    ClickAndShow(t, kArgentina);
    QCOMPARE(t.output.Heard(), QStringList({"dice", "conquest"}));
    ClickAndShow(t, kPeru);
    ClickAndShow(t, kEgypt);
    ClickAndShow(t, kSahara);
    ClickAndShow(t, kSouthAfrica);
    // The winner's box and then the statistics are closed as they come.
    ModalScript boxes;
    ClickAndShow(t, kMadagascar);
    QVERIFY(QTest::qWaitFor([&] { return boxes.unexpected == 2; }, 5000));
    QCOMPARE(t.output.Heard(), QStringList({"dice", "conquest", "dice", "continent", "dice",
                                            "knocked_out", "dice", "winner"}));
    QVERIFY(boxes.seen.first().startsWith(QStringLiteral("The End")));
  }

  // The chime waits for the computer's turn to be shown; the steps a key
  // skipped make no sound, not even later.
  void yourTurnChimesOnceTheComputersTurnIsShown() {
    SoundTable t;
    t.PlayFrom([](int c) { return c % 2; }, 3, PlayerType::Hard);
    while (t.game.Players[0].Pool > 0)
      t.Click(kBrazil);
    int exchangesShown = 0;
    connect(&t.session->replay(), &TurnReplay::stepShown,
            [&](const TurnStep &step) { exchangesShown += step.Kind == StepKind::Exchange; });
    QTest::mouseClick(t.window->endButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return t.session->replay().Playing(); }, 5000));
    while (t.clock.Due() && exchangesShown < 2)
      t.clock.Advance();
    QCOMPARE(exchangesShown, 2);
    QTest::qWait(1);
    QCOMPARE(t.output.Heard(), QStringList({"dice"}));
    QTest::keyClick(t.window.get(), Qt::Key_Right);
    QVERIFY(QTest::qWaitFor([&] { return HumanTurnRunning(t.game); }, 5000));
    QTest::qWait(1);
    std::vector<Sound> played;
    for (const auto &[sound, gain] : t.output.played)
      played.push_back(sound);
    QCOMPARE(std::count(played.begin(), played.end(), Sound::Dice), 2);
    QCOMPARE(std::count(played.begin(), played.end(), Sound::YourTurn), 1);
    QCOMPARE(played.back(), Sound::YourTurn);
  }

  // Off plays nothing; the volume step sets how loud; both are kept.
  void prefsTurnTheSoundOffAndSetItsVolume() {
    SoundTable t;
    ReadyToConquerTheWorld(t);
    SoundMenus &menus = t.session->soundMenus();
    QVERIFY(menus.soundAction()->isChecked());
    QVERIFY(menus.volumeAction(SoundVolume::High)->isChecked());
    QMenu *prefs = t.OpenMenu(QStringLiteral("&Prefs"));
    QTest::mouseClick(prefs, Qt::LeftButton, {},
                      prefs->actionGeometry(menus.soundAction()).center());
    QVERIFY(!menus.soundAction()->isChecked());
    ClickAndShow(t, kArgentina);
    QVERIFY(t.output.played.empty());

    prefs = t.OpenMenu(QStringLiteral("&Prefs"));
    QTest::mouseClick(prefs, Qt::LeftButton, {},
                      prefs->actionGeometry(menus.soundAction()).center());
    prefs = t.OpenMenu(QStringLiteral("&Prefs"));
    QTest::keyClick(prefs, Qt::Key_V);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_L);
    QVERIFY(menus.volumeAction(SoundVolume::Low)->isChecked());
    ClickAndShow(t, kPeru);
    QCOMPARE(t.output.Heard(), QStringList({"dice", "continent"}));
    for (const auto &[sound, gain] : t.output.played)
      QCOMPARE(gain, VolumeGain(SoundVolume::Low));

    t.window->close();
    // On again, as by default: nothing to keep.
    QVERIFY(!t.settings.values.contains("Sound"));
    QCOMPARE(QString::fromStdString(t.settings.values["SoundVolume"]), QStringLiteral("Low"));
  }

  void storedOnlyOnceChanged() {
    testing::MemorySettingsStore store;
    SaveWindowSettings(LoadWindowSettings(store), store);
    QVERIFY(store.values.empty());
    WindowSettings changed;
    changed.sound = false;
    changed.soundVolume = SoundVolume::Medium;
    SaveWindowSettings(changed, store);
    QCOMPARE(QString::fromStdString(store.values["Sound"]), QStringLiteral(" 0"));
    QCOMPARE(QString::fromStdString(store.values["SoundVolume"]), QStringLiteral("Medium"));
    PlayingTable again(7, store.values);
    QVERIFY(!again.session->soundMenus().soundAction()->isChecked());
    QVERIFY(again.session->soundMenus().volumeAction(SoundVolume::Medium)->isChecked());
    for (const char *text : {"Loud", "", "low", "1"}) {
      store.values["SoundVolume"] = text;
      QCOMPARE(LoadWindowSettings(store).soundVolume, kDefaultSoundVolume);
    }
  }

  // No device: every sound is left out at once, with no message; the real
  // look for a device is as quiet, and a whole game plays through the
  // program's own output on a machine without one.
  void withoutAnAudioDeviceEverySoundIsSilent() {
    const QtMessageHandler before = qInstallMessageHandler(KeepMessage);
    heardMessages.clear();
    const QString folder = QStringLiteral(KORDANTH_SOURCE_DATA_DIR "/sounds");
    QtSoundOutput none(folder, [] { return false; });
    QVERIFY(!none.audible());
    QElapsedTimer clock;
    clock.start();
    for (const Sound sound : kSounds)
      none.Play(sound, 1.0);
    const bool present = AudioOutputPresent();
    const qint64 took = clock.elapsed();
    QCOMPARE(none.audible(), std::optional(false));
    QCOMPARE(heardMessages.join('|'), QString());
    // Far more than either takes; a look that waited for a sound server would not.
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
    if (present) {
      qInstallMessageHandler(before);
      QSKIP("this machine has an audio device; the game is for a machine without one");
    }

    QtSoundOutput real(folder);
    SoundTable t(&real);
    ReadyToConquerTheWorld(t);
    for (const int country : {kArgentina, kPeru, kEgypt, kSahara, kSouthAfrica})
      ClickAndShow(t, country);
    ModalScript boxes;
    ClickAndShow(t, kMadagascar);
    QVERIFY(QTest::qWaitFor([&] { return boxes.unexpected == 2; }, 5000));
    qInstallMessageHandler(before);
    QCOMPARE(real.audible(), std::optional(false));
    QCOMPARE(heardMessages, QStringList());
  }

private:
  // Every message but the offscreen platform's own about window sizes.
  static void KeepMessage(QtMsgType, const QMessageLogContext &, const QString &text) {
    if (!text.contains(QStringLiteral("propagateSizeHints")))
      heardMessages << text;
  }
  static inline QStringList heardMessages;
};

} // namespace kordanth

QTEST_MAIN(kordanth::SoundTest)
#include "sound_test.moc"
