#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "play/round_loop.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/board/map_board.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/guide/first_game_guide.h"
#include "ui/guide/guide_controls.h"
#include "ui/guide/guide_overlay.h"
#include "ui/widgets/scaled_children.h"

namespace kordanth {

using testing::ModalScript;
using testing::PlayingTable;

namespace {

constexpr int kHuman = 0;
constexpr int kWaitMs = 20000;
// Open sea under the guide's card.
const QPoint kUnderTheCard(700, 30);

// A start as a new player makes it: the New Game dialog, a human in seat 1
// against a Dummy, played until the human's turn waits.
void StartFirstGame(PlayingTable &t) {
  ModalScript script;
  script.Then([](QWidget *modal) {
    auto *dialog = static_cast<NewGameDialog *>(modal);
    for (int seat = 0; seat < kSeats; ++seat)
      dialog->typeList(seat)->setCurrentIndex(seat == kHuman ? 1 : seat == 1 ? 4 : 0);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
  });
  t.session->Begin();
  QVERIFY(QTest::qWaitFor(
      [&t] { return HumanTurnRunning(t.game) && !t.session->replay().Playing(); }, kWaitMs));
  QCOMPARE(script.seen, QStringList{"New Game"});
  QCOMPARE(t.game.Loop.WaitingSeat, kHuman);
}

bool GuideShown(PlayingTable &t) {
  return t.session->firstGameGuide() != nullptr && t.session->firstGameGuide()->shown();
}

void Press(QAbstractButton *button) {
  QVERIFY(button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

std::vector<int> CountriesOf(const Game &game, int seat) {
  std::vector<int> owned;
  for (int c = 0; c < kCountries; ++c) {
    if (game.Countries[static_cast<std::size_t>(c)].Owner == seat)
      owned.push_back(c);
  }
  return owned;
}

// The pixels of the board that differ between two pictures of it.
std::vector<QPoint> Changed(const QImage &before, const QImage &after) {
  std::vector<QPoint> changed;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y))
        changed.emplace_back(x, y);
    }
  }
  return changed;
}

void SaveShot(PlayingTable &t, const char *name) {
  const QString folder = QStringLiteral(KORDANTH_BUILD_DIR "/screenshots");
  QDir().mkpath(folder);
  QVERIFY(t.window->grab().save(folder + "/" + QString::fromLatin1(name)));
}

} // namespace

class FirstGameGuideTest : public QObject {
  Q_OBJECT

private slots:
  // A fresh start shows the guide at the human's first turn, over the board
  // and beside the game: the board's clicks and the window's keys act as
  // before, and the keyboard stays where it was.
  void aFreshStartShowsItBesideThePlay() {
    PlayingTable t;
    StartFirstGame(t);
    QTRY_VERIFY(GuideShown(t));
    FirstGameGuide &guide = *t.session->firstGameGuide();
    GuideControls &controls = guide.controls();
    QCOMPARE(guide.step(), 0);
    QVERIFY(!guide.shownText().isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QWidget *const focus = QApplication::focusWidget();
    QVERIFY(!controls.isAncestorOf(focus));
    QVERIFY(!controls.backButton()->isEnabled());

    // Next: the rings go round the human's countries, and round nothing else.
    MapBoard &board = *t.window->board();
    QCOMPARE(board.scale(), 1.0);
    const QImage plain = board.grab().toImage();
    Press(controls.nextButton());
    QCOMPARE(guide.step(), 1);
    const std::vector<int> own = CountriesOf(t.game, kHuman);
    QVERIFY(!own.empty());
    QCOMPARE(guide.marks().countries, own);
    const std::vector<QPoint> changed = Changed(plain, board.grab().toImage());
    const auto ringArea = [&](int c) {
      return t.window->country(c)->geometry() + QMargins(8, 8, 8, 8);
    };
    for (const QPoint &pixel : changed) {
      if (kGuideCard.contains(pixel)) // its text
        continue;
      QVERIFY2(std::ranges::any_of(own, [&](int c) { return ringArea(c).contains(pixel); }),
               qPrintable(QStringLiteral("a mark at %1, %2").arg(pixel.x()).arg(pixel.y())));
    }
    for (int c : own) {
      QVERIFY2(
          std::ranges::any_of(changed, [&](const QPoint &p) { return ringArea(c).contains(p); }),
          qPrintable(QStringLiteral("no ring round %1").arg(c)));
    }
    QCOMPARE(QApplication::focusWidget(), focus);
    SaveShot(t, "first_game_guide_countries.png");

    // The other steps, up to the last; each shows its text and its marks.
    Press(controls.nextButton());
    QCOMPARE(guide.marks().frames.front(), board.Designed(*t.window->allocation()));
    Press(controls.nextButton());
    const GuideMarks attack = guide.marks();
    QCOMPARE(t.game.Countries[static_cast<std::size_t>(attack.source)].Owner, kHuman);
    QVERIFY(t.game.Countries[static_cast<std::size_t>(attack.target)].Owner != kHuman);
    QVERIFY(IsNeighbour(t.game, attack.source, attack.target));
    SaveShot(t, "first_game_guide_attack.png");
    Press(controls.nextButton());
    QCOMPARE(guide.marks().frames, std::vector<QRect>{board.Designed(*t.window->endButton())});
    Press(controls.nextButton());
    QCOMPARE(guide.step(), kGuideSteps - 1);
    QVERIFY(!guide.marks().arrowsDown.empty());
    QVERIFY(!controls.nextButton()->isEnabled());
    Press(controls.backButton());
    QCOMPARE(guide.step(), kGuideSteps - 2);
    QVERIFY(!guide.shownText().isEmpty());

    // Keys and clicks play on: the step, a placement, and a click on the sea
    // under the card, which clears the selection.
    t.Key('3');
    QCOMPARE(t.game.TransportStep, 5);
    t.Key('5');
    const int pool = t.game.Players[kHuman].Pool;
    const int source = attack.source;
    const int armies = t.game.Countries[static_cast<std::size_t>(source)].Armies;
    QVERIFY(pool > 0);
    t.Click(source);
    QCOMPARE(t.game.Players[kHuman].Pool, 0);
    QCOMPARE(t.game.Countries[static_cast<std::size_t>(source)].Armies, armies + pool);
    QCOMPARE(board.selected(), source); // placing selects
    QCOMPARE(board.childAt(kUnderTheCard), nullptr);
    QTest::mouseClick(&board, Qt::LeftButton, {}, kUnderTheCard);
    QCOMPARE(board.selected(), -1);
    QVERIFY(GuideShown(t));
    QCOMPARE(QApplication::focusWidget(), focus);

    // A larger window: the guide grows with the board and stays on it.
    t.window->resize(t.window->size() * 1.5);
    QTRY_VERIFY(std::abs(board.scale() - 1.5) < 0.01);
    QCOMPARE(controls.geometry(),
             ScaledRect(kGuideControls, board.MapRect().topLeft(), board.scale()));
    QCOMPARE(controls.font().pointSizeF(), board.font().pointSizeF() * board.scale());
    QVERIFY(board.rect().contains(controls.geometry()));
    QCoreApplication::processEvents();
    for (const QWidget *word : controls.findChildren<QWidget *>())
      QVERIFY2(word->width() >= word->sizeHint().width(), qPrintable(word->objectName()));
    SaveShot(t, "first_game_guide_larger.png");

    // Escape still closes the window at once.
    QTest::keyClick(t.window.get(), Qt::Key_Escape);
    QVERIFY(!t.window->isVisible());
  }

  void dontShowAgainLastsAndHelpShowsItStill_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("closedByItsButton"); // else the window closes with it open
    QTest::newRow("closed") << false << true;
    QTest::newRow("ticked, closed") << true << true;
    QTest::newRow("ticked, window closed") << true << false;
  }

  // "Don't show again" writes the guide's key, and only it: the next start
  // shows no guide, while Help still does. Without it the guide comes back.
  void dontShowAgainLastsAndHelpShowsItStill() {
    QFETCH(bool, ticked);
    QFETCH(bool, closedByItsButton);
    std::map<std::string, std::string> kept;
    {
      PlayingTable first;
      StartFirstGame(first);
      QTRY_VERIFY(GuideShown(first));
      GuideControls &controls = first.session->firstGameGuide()->controls();
      QVERIFY(!controls.dontShowAgain()->isChecked());
      if (ticked)
        Press(controls.dontShowAgain());
      QCOMPARE(controls.dontShowAgain()->isChecked(), ticked);
      if (closedByItsButton) {
        Press(controls.closeButton());
        QVERIFY(!GuideShown(first));
        QCOMPARE(first.settings.values.count("FirstGameGuide"), std::size_t{ticked ? 1u : 0u});
      }
      first.window->close();
      kept = first.settings.values;
    }
    QCOMPARE(kept.count("FirstGameGuide"), std::size_t{ticked ? 1u : 0u});

    PlayingTable second(7, kept);
    StartFirstGame(second);
    if (ticked) {
      QTest::qWait(50);
      QVERIFY(second.session->firstGameGuide() == nullptr);
    } else {
      QTRY_VERIFY(GuideShown(second));
      Press(second.session->firstGameGuide()->controls().closeButton());
      QVERIFY(!GuideShown(second));
    }

    QMenu *help = second.OpenMenu(QStringLiteral("&Help"));
    QVERIFY(help != nullptr);
    QAction *item = second.session->windowMenus().guideAction();
    QCOMPARE(item->text(), QStringLiteral("First-Game &Guide"));
    QVERIFY(help->actions().contains(item));
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(item).center());
    QVERIFY(GuideShown(second));
    QCOMPARE(second.session->firstGameGuide()->step(), 0);
    QCOMPARE(second.session->firstGameGuide()->dontShowAgain(), ticked);
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::FirstGameGuideTest)
#include "first_game_guide_test.moc"
