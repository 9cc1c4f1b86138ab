// Every text a player reads shows whole: the menus, each dialog, the message
// boxes, the board's labels and the status line's hints, at the designed
// size and grown, in every language the program ships.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "support/clipped_texts.h"
#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/board/status_line.h"
#include "ui/dialogs/game_log.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/help/find_bar.h"
#include "ui/help/handbook_window.h"
#include "ui/network/host_dialog.h"
#include "ui/network/join_dialog.h"
#include "ui/network/lobby_window.h"
#include "ui/settings/translations.h"

namespace kordanth {

using testing::ByParity;
using testing::ClippedTexts;
using testing::kManitoba;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

constexpr std::array<PlayerType, kSeats> kSomeOfEach{
    PlayerType::Human, PlayerType::Expert, PlayerType::Hard, PlayerType::Medium,
    PlayerType::Dummy, PlayerType::None,   PlayerType::None};

// Fails naming every cut text of the window as shown.
void ExpectWhole(QWidget *window, const char *what) {
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QStringList clipped = ClippedTexts(window);
  QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(
                                  QString::fromLatin1(what), clipped.join(QStringLiteral("; ")))));
}

// Each menu of the bar, and each submenu, opened as a player opens it.
void ExpectMenusWhole(QMenuBar *bar) {
  ExpectWhole(bar->window(), "the menu bar");
  std::function<void(QMenu *)> walk = [&walk](QMenu *menu) {
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QStringList clipped = ClippedTexts(menu);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    QVERIFY2(menu->width() <= menu->screen()->availableGeometry().width(),
             qPrintable(menu->title()));
    for (QAction *action : menu->actions()) {
      if (action->menu() != nullptr)
        walk(action->menu());
    }
    menu->hide();
  };
  for (QAction *top : bar->actions())
    walk(top->menu());
}

} // namespace

class TextsFitTest : public QObject {
  Q_OBJECT

private slots:
  // A label too narrow for its text, a button too, and a menu bar too narrow
  // for its titles are found; the same widgets with room are not.
  void aCutTextIsFound() {
    QWidget window;
    window.resize(400, 200);
    auto *label = new QLabel(QStringLiteral("A rather long line of text"), &window);
    auto *button = new QPushButton(QStringLiteral("A long caption on a button"), &window);
    button->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    label->adjustSize();
    button->adjustSize();
    QVERIFY(ClippedTexts(&window).isEmpty());
    label->resize(label->width() / 2, label->height());
    button->resize(button->width() / 2, button->height());
    QCOMPARE(ClippedTexts(&window).size(), 2);

    QMenuBar bar;
    for (const char *title : {"&First Menu", "&Second Menu", "&Third Menu"})
      bar.addMenu(QString::fromLatin1(title));
    bar.resize(1000, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(ClippedTexts(&bar).isEmpty());
    bar.resize(120, 30);
    QTest::qWait(0);
    QVERIFY(!ClippedTexts(&bar).isEmpty());
  }

  void theMainWindowAndItsMenus() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    qInfo("%s", qPrintable(t.window->menuBar()->actions().first()->text()));
    ExpectMenusWhole(t.window->menuBar());
    // The first-game guide's buttons are over the board too.
    t.session->windowMenus().guideAction()->trigger();
    QVERIFY(t.window->findChild<QCheckBox *>() != nullptr);
    for (QSize size : {t.window->minimumSize(), QSize(1800, 1200)}) {
      t.window->resize(size);
      QTest::qWait(0);
      ExpectWhole(t.window.get(), "the main window in a turn");
    }
  }

  // The hints of refused actions on the status line.
  void theHints() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    const QLabel *hint = t.session->guide().statusLine()->hint();
    t.EndTurn();
    QVERIFY(!hint->text().isEmpty());
    ExpectWhole(t.window.get(), "the hint of End Turn with armies left");
    t.Click(kManitoba);
    QVERIFY(!hint->text().isEmpty());
    ExpectWhole(t.window.get(), "the hint of an attack before placing");
  }

  void theDialogs() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    NewGameDialog newGame(t.game, kSomeOfEach);
    ExpectWhole(&newGame, "New Game");
    HostDialog host(t.game, true, 50123, {"7KQ2-MX4D-0PRT-V9HC", "4NB8-ZZ1E-K7W3-QJ5A"});
    ExpectWhole(&host, "Host");
    JoinDialog join(JoinTarget{QStringLiteral("127.0.0.1"), 50123});
    ExpectWhole(&join, "Join");
    // The lobby with a seat of each state, long names and a turn clock.
    LobbyTable table;
    table.seats[0] = {SeatKind::Remote, SeatState::Ready, std::string(24, 'W')};
    table.seats[1] = {SeatKind::Remote, SeatState::Open, ""};
    table.seats[2] = {SeatKind::Remote, SeatState::Away, "Ben"};
    table.seats[3] = {SeatKind::Local, SeatState::Fixed, "Hostess"};
    table.seats[4] = {SeatKind::Expert, SeatState::Fixed, ""};
    table.watchers = {"Dee", "Eve"};
    table.turnClockSeconds = 120;
    for (LobbyRole role : {LobbyRole::Host, LobbyRole::Player, LobbyRole::Watcher}) {
      LobbyWindow lobby(t.game, role);
      lobby.Show(table);
      lobby.SetOwnSeat(role == LobbyRole::Player ? 0 : -1);
      lobby.SetStartAllowed(true);
      ExpectWhole(&lobby, "Lobby");
    }
    StatisticsWindow statistics(t.game, t.window.get());
    ExpectWhole(&statistics, "Statistics");
    GameLog log(t.game, t.window.get());
    ExpectWhole(&log, "Game Log");
    HandbookWindow handbook(t.window->dataFolder(), t.window.get());
    handbook.findBar()->Open();
    ExpectWhole(&handbook, "Handbook");
  }

  // The About box, and the question New Game asks during a game.
  void theMessageBoxes() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    ModalScript script;
    const auto look = [](QWidget *box) {
      const QStringList clipped = ClippedTexts(box);
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
      auto *message = static_cast<QMessageBox *>(box);
      if (QAbstractButton *no = message->button(QMessageBox::No))
        no->click();
      else
        box->close();
    };
    script.Then(look).Then(look);
    t.session->menus().action(Command::About)->trigger();
    t.session->menus().action(Command::NewGame)->trigger();
    QVERIFY(script.finished());
    QCOMPARE(script.seen.size(), 2);
  }
};

} // namespace kordanth

// In the language the program would speak on this desktop: the test runs
// once as it is and once with a German locale.
int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  kordanth::InstallTranslations(
      kordanth::WindowLocale(kordanth::Language::SystemDefault, QLocale::system()));
  kordanth::TextsFitTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "texts_fit_test.moc"
