// What the board shows beyond the labels' texts: the arrow of an attack
// between neighbours across the map's side edge, the information popup's
// ground under every seat colour, and the labels before any game.
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "model/board.h"
#include "model/game_state.h"
#include "support/manual_clock.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/board/info_popup.h"
#include "ui/board/map_board.h"
#include "ui/board/step_overlay.h"
#include "ui/input/map_mouse.h"
#include "ui/menus/window_menus.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/text_contrast.h"

namespace kordanth {

using testing::ManualClock;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

constexpr int kAlaska = 9, kChukotka = 33, kAppalachia = 5;

bool Drawn(const QImage &picture, const QPointF &point) {
  return qAlpha(picture.pixel(point.toPoint())) > 0;
}

} // namespace

class MapMarksTest : public QObject {
  Q_OBJECT

private slots:
  // Alaska's neighbour in the far east lies across the map's side edge: the
  // arrow leaves by the left edge and comes in by the right one, as the sea
  // line between them does, and nothing of it crosses the map's middle.
  void anAttackAcrossTheEdgeLeavesByOneSideAndComesInByTheOther() {
    PlayingTable t;
    t.PlayFrom([](int c) { return c == kAlaska ? 0 : c % 2; }, 3);
    QCOMPARE(t.game.Countries[kChukotka].Owner, 1);
    ManualClock clock;
    t.session->replay().SetClock(clock);
    t.session->windowMenus().speedAction(ComputerSpeed::Normal)->trigger();
    t.Key('5');
    t.Click(kAlaska); // every army on Alaska, which is selected
    t.Click(kChukotka);
    auto *overlay = t.window->board()->findChild<StepOverlay *>();
    QVERIFY(overlay != nullptr && overlay->isVisible());
    QVERIFY(overlay->step() && overlay->step()->Kind == StepKind::Exchange);
    QCOMPARE(overlay->step()->To, kChukotka);

    // What the arrow adds to the board.
    const QImage board = t.window->board()->grab().toImage();
    const QString folder = QStringLiteral(KORDANTH_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    QVERIFY(board.save(folder + "/arrow_across_the_edge.png"));
    overlay->hide();
    const QImage under = t.window->board()->grab().toImage();
    overlay->show();
    QImage picture(board.size(), QImage::Format_ARGB32);
    for (int y = 0; y < board.height(); ++y) {
      for (int x = 0; x < board.width(); ++x)
        picture.setPixel(x, y, board.pixel(x, y) == under.pixel(x, y) ? 0 : 0xff000000);
    }
    const QPointF from = t.window->country(kAlaska)->geometry().center();
    const QPointF to = t.window->country(kChukotka)->geometry().center();
    const qreal width = overlay->width();
    QVERIFY(from.x() < width / 2 && to.x() > width / 2);
    // Where the way to Chukotka seen beyond the left edge meets the edges.
    const qreal edgeY = from.y() + (to.y() - from.y()) * from.x() / (from.x() - (to.x() - width));
    QVERIFY(Drawn(picture, {1, edgeY}));
    QVERIFY(Drawn(picture, {width - 2, edgeY}));
    QVERIFY(Drawn(picture, to));
    for (qreal x = from.x() + 40; x < to.x() - 40; x += 4) {
      for (qreal y = 0; y < picture.height(); y += 2)
        QVERIFY2(!Drawn(picture, {x, y}), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    clock.Advance();
  }

  // The contrast of every seat colour, and white for a country of nobody's,
  // on the popup's ground; the figures of the old blue ground for scale.
  void everySeatColourReadsOnThePopupsGround() {
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    QVERIFY(qAbs(ContrastRatio(QColor(255, 0, 0), QColor(0, 0, 255)) - 2.15) < 0.01);
    Game game;
    InitTables(game);
    for (int seat = kNobody; seat < kSeats; ++seat) {
      const QColor text = ToQColor(game.Players[seat].Color);
      const double contrast = ContrastRatio(text, PopupGround(text));
      QVERIFY2(contrast >= 4.5,
               qPrintable(QStringLiteral("%1 reads at %2:1").arg(text.name()).arg(contrast)));
    }
  }

  // In the window: a right press on a country of each seat shows the popup
  // on that ground, framed and written in the owner's colour.
  void thePopupOfEverySeatsCountryReads() {
    PlayingTable t;
    t.PlayFrom([](int c) { return c % 2; }, 3);
    QWidget *label = t.window->country(kAppalachia);
    InfoPopup *popup = t.session->mapMouse().popup();
    for (int seat = kNobody; seat < kSeats; ++seat) {
      SetOwner(t.game, kAppalachia, seat);
      QTest::mousePress(label, Qt::RightButton);
      QVERIFY(popup->isVisible());
      const QColor text = ToQColor(t.game.Players[seat].Color);
      const QImage shown = popup->grab().toImage();
      const QColor ground = shown.pixelColor(shown.width() - 3, shown.height() / 2);
      QCOMPARE(ground, PopupGround(text));
      QCOMPARE(shown.pixelColor(0, 0), text); // the frame
      QVERIFY(ContrastRatio(text, ground) >= 4.5);
      int written = 0;
      for (int y = 2; y < shown.height() - 2; ++y) {
        for (int x = 2; x < shown.width() - 2; ++x)
          written += shown.pixelColor(x, y) == text ? 1 : 0;
      }
      QVERIFY2(written > 20, qPrintable(QString::number(written)));
      QTest::mouseRelease(label, Qt::RightButton);
      QVERIFY(!popup->isVisible());
    }
  }

  // No game is on the board yet: the labels show nothing at all.
  void theLabelsAreBlankBehindTheFirstNewGameDialog() {
    PlayingTable t;
    QStringList behind;
    ModalScript script;
    script.Then([&](QWidget *modal) {
      for (int c = 0; c < kCountries; ++c)
        behind << t.window->country(c)->text();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    t.session->Begin();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.seen, QStringList{"New Game"});
    QCOMPARE(behind.size(), kCountries);
    QCOMPARE(behind.join(QString()), QString());
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::MapMarksTest)
#include "map_marks_test.moc"
