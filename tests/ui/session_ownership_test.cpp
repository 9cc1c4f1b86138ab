// The sessions' headers come first and alone, so that the check below sees
// only what they pull in.
#include "ui/network/client_session.h"
#include "ui/session/game_session.h"

#include <type_traits>

namespace kordanth {

class ExpertPlanner;
class GameClient;
class HostFrontEnd;
class PacedFrontEnd;

namespace {

template <class T, class = void> constexpr bool kDefinedHere = false;
template <class T> constexpr bool kDefinedHere<T, std::void_t<decltype(sizeof(T))>> = true;

// A file that uses a session does not pull in the definitions of its parts,
// and is not built again whenever one of them changes.
static_assert(!kDefinedHere<RoundDriver> && !kDefinedHere<TurnReplay> &&
              !kDefinedHere<NetworkHosting> && !kDefinedHere<ExpertPlanner> &&
              !kDefinedHere<HostFrontEnd> && !kDefinedHere<PacedFrontEnd> &&
              !kDefinedHere<GameClient> && !kDefinedHere<WindowFrontEnd> &&
              !kDefinedHere<MapMouse>);

} // namespace

} // namespace kordanth

#include <QTest>

#include "play/startup.h"
#include "support/memory_settings_store.h"
#include "support/playing_table.h"
#include "ui/board/main_window.h"
#include "ui/dialogs/game_log.h"
#include "ui/input/map_guide.h"

namespace kordanth {

class SessionOwnershipTest : public QObject {
  Q_OBJECT

private slots:
  // The playing session is owned by whoever made it (main()'s stack, here
  // the table), which destroys it before the window; the window does not
  // own it too.
  void thePlayingSessionHasOneOwner() {
    testing::PlayingTable t;
    QCOMPARE(t.session->parent(), nullptr);
    QVERIFY(!t.window->findChildren<GameSession *>().contains(t.session.get()));
  }

  // A joined window's session owns the game it shows and goes with the
  // window, after the widgets that show that game.
  void theJoinedWindowsWidgetsGoBeforeTheGameTheyShow() {
    Game base;
    Generator gen(3);
    testing::MemorySettingsStore settings;
    StartUpWithoutWindow(base, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings);
    auto *window = new MainWindow(QStringLiteral(KORDANTH_SOURCE_DATA_DIR));
    auto *session = new ClientSession(*window, base, settings);
    QStringList gone;
    const auto note = [&gone](QObject *object, const QString &name) {
      QObject::connect(object, &QObject::destroyed, [&gone, name] { gone << name; });
    };
    note(session, QStringLiteral("session"));
    note(&session->gameLog(), QStringLiteral("game log"));
    note(&session->guide(), QStringLiteral("guide"));
    delete window;
    QCOMPARE(gone, QStringList({"game log", "guide", "session"}));
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::SessionOwnershipTest)
#include "session_ownership_test.moc"
