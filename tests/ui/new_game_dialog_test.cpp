/*
 * Tests the new-game dialog both on its own and through the window. It covers the seat labels and
 * type lists the dialog builds, its refusal of OK while no seat is taken, and what
 * WindowFrontEnd::ChooseSeats returns and writes back for each way of leaving it. It also runs a
 * round trip: an Expert seat chosen by keyboard starts a game, is saved to settings on close and
 * shows again in the next run's dialog. Modal dialogs are driven from inside their own event loop,
 * either by a zero-delay timer or by a ModalScript step.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <string>

#include "model/display_texts.h"
#include "play/commands.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/board/main_window.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/front_end/window_front_end.h"
#include "ui/menus/menus.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

using Seats = std::array<PlayerType, kSeats>;

namespace {

// The starting types, which mix every type but Expert and leave the remaining seats as None.
constexpr Seats kStartTypes{PlayerType::Human,  PlayerType::Hard,  PlayerType::None,
                            PlayerType::Medium, PlayerType::Dummy, PlayerType::None,
                            PlayerType::None};

// Runs action on the dialog once it is open, from inside its own event loop.
void WhenDialogOpens(std::function<void(NewGameDialog &)> action) {
  // The zero-delay timer fires only once the caller's modal loop is running, so action sees the
  // open dialog. action is copied into the lambda because this function has returned by the time
  // the timer fires.
  QTimer::singleShot(0, [action] {
    auto *dialog = qobject_cast<NewGameDialog *>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    action(*dialog);
  });
}

} // namespace

class NewGameDialogTest : public QObject {
  Q_OBJECT

private slots:
  // init runs before every test function, so each one gets game_ just after InitTables.
  void init() { InitTables(game_); }

  void labelsAndListsShowEachSeat() {
    NewGameDialog dialog(game_, kStartTypes);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Game"));
    const struct {
      int seat;
      QString text;
      QColor color;
    } expected[] = {{0, QStringLiteral("Player #1\u2020 :"), QColor(255, 0, 255)},
                    {3, QStringLiteral("Player #4\u00A9 :"), QColor(255, 255, 0)},
                    {6, QStringLiteral("Player #7\u00B6 :"), QColor(0, 0, 0)}};
    for (const auto &row : expected) {
      auto *label = dialog.findChild<OutlinedLabel *>(QStringLiteral("Label1_%1").arg(row.seat));
      QVERIFY(label != nullptr);
      QCOMPARE(label->text(), row.text);
      QCOMPARE(label->textColor(), row.color);
    }
    QStringList entries;
    for (int i = 0; i < dialog.typeList(0)->count(); ++i)
      entries << dialog.typeList(0)->itemText(i);
    // The list order follows PlayerType's values, which the loop below relies on when it casts a
    // type straight to an index.
    QCOMPARE(entries, QStringList({"None", "Human", "Hard", "Medium", "Dummy", "Expert"}));
    for (int seat = 0; seat < kSeats; ++seat) {
      QCOMPARE(dialog.typeList(seat)->currentIndex(),
               static_cast<int>(kStartTypes[static_cast<std::size_t>(seat)]));
    }
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("OK"));
  }

  void okIsRefusedWhileEverySeatIsNone() {
    // Seats{} gives every seat the enum's zero value, which is the None entry. OK must therefore
    // leave the dialog open until seat 5 gets a real type.
    NewGameDialog dialog(game_, Seats{});
    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    dialog.typeList(5)->setCurrentIndex(static_cast<int>(PlayerType::Hard));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.outcome(), NewGameDialog::Outcome::Chosen);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  // How the dialog is left decides what ChooseSeats answers and writes.
  void chooseSeatsFollowsHowTheDialogEnds_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("typesChanged");
    QTest::newRow("OK") << "ok" << true << true;
    QTest::newRow("Escape") << "escape" << false << false;
    // Leaving through the close box still answers true but keeps the seat types, unlike OK, which
    // writes the changed seat 2 back.
    QTest::newRow("close box") << "close" << true << false;
  }

  void chooseSeatsFollowsHowTheDialogEnds() {
    QFETCH(QString, ending);
    QFETCH(bool, answer);
    QFETCH(bool, typesChanged);
    MainWindow window{QString()};
    WindowFrontEnd ui(window, game_);
    // ending is captured by value because the lambda runs later, from the dialog's loop inside
    // ChooseSeats.
    WhenDialogOpens([ending](NewGameDialog &dialog) {
      dialog.typeList(2)->setCurrentIndex(static_cast<int>(PlayerType::Dummy));
      if (ending == QLatin1String("ok"))
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
      if (ending == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
      if (ending == QLatin1String("close"))
        dialog.close();
    });
    Seats types = kStartTypes;
    QCOMPARE(ui.ChooseSeats(types), answer);
    Seats expected = kStartTypes;
    if (typesChanged)
      expected[2] = PlayerType::Dummy;
    QVERIFY(types == expected);
  }

  // Expert, chosen in the dialog with the keyboard, gives a game with an
  // Expert seat that the window's planner plays, marked "Ex" in the
  // statistics; the settings the window writes as it closes bring the choice
  // back in the next run's dialog.
  void aGameStartedWithExpertHasAnExpertSeat() {
    std::map<std::string, std::string> stored;
    {
      testing::PlayingTable t;
      t.game.DisplayLog = false;
      testing::ModalScript script;
      script.Then([](QWidget *modal) {
        auto *dialog = static_cast<NewGameDialog *>(modal);
        // Home then Down lands on index 1, Human. End takes the last entry, Expert, and Home on
        // every other seat selects None.
        QTest::keyClick(dialog->typeList(0), Qt::Key_Home);
        QTest::keyClick(dialog->typeList(0), Qt::Key_Down); // Human
        QTest::keyClick(dialog->typeList(1), Qt::Key_End);  // Expert, the last entry
        for (int seat = 2; seat < kSeats; ++seat)
          QTest::keyClick(dialog->typeList(seat), Qt::Key_Home); // None
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
      });
      t.session->menus().action(Command::NewGame)->trigger();
      t.WaitForTheLoop();
      QVERIFY(script.finished());
      QCOMPARE(script.unexpected, 0);
      QCOMPARE(t.game.Players[0].PType, PlayerType::Human);
      QCOMPARE(t.game.Players[1].PType, PlayerType::Expert);
      QCOMPARE(t.game.ActiveCount, 2);
      QVERIFY(t.ctx().planner != nullptr);
      const QString stats = t.window->labelStats()->text();
      QCOMPARE(stats, ToDisplayText(StatsTableText(t.game)));
      QVERIFY2(stats.contains(QStringLiteral(" Ex ")), qPrintable(stats));
      // Closing the window writes the settings, which are copied out before t and its store are
      // destroyed at the end of the block.
      t.window->close();
      stored = t.settings.values;
    }
    // The Expert seat is stored with PType text " 2", which is Hard's index in the list, while
    // ExpertSeats holds "1". The next run must still show Expert for that seat.
    QCOMPARE(stored["PType 1"], std::string(" 2"));
    QCOMPARE(stored["ExpertSeats"], std::string("1"));

    testing::PlayingTable next(8, stored);
    testing::ModalScript script;
    int shown = -1;
    script.Then([&shown](QWidget *modal) {
      auto *dialog = static_cast<NewGameDialog *>(modal);
      // The shown index is read first, and then Escape cancels the dialog.
      shown = dialog->typeList(1)->currentIndex();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    next.session->menus().action(Command::NewGame)->trigger();
    QVERIFY(script.finished());
    QCOMPARE(shown, static_cast<int>(PlayerType::Expert));
  }

private:
  Game game_;
};

} // namespace kordanth

QTEST_MAIN(kordanth::NewGameDialogTest)
#include "new_game_dialog_test.moc"
