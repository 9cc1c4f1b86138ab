// The main window at other sizes than its designed 912 x 630: the board and
// everything on it grow together with the map's proportions kept, clicks
// still find their countries, the popup and the game log stay on the
// screen, F11 toggles full screen, and the window's shape is kept between
// runs. The tests run on one large screen of their own.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>

#include "support/board_points.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/board/info_popup.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/board/step_overlay.h"

namespace kordanth {
namespace {

using testing::PlayingTable;

constexpr QSize kScreen(2560, 1600);
constexpr double kCountryPoints = 13.5;

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Lets the layout follow a new window size.
void Settle() {
  for (int pass = 0; pass < 3; ++pass)
    QCoreApplication::processEvents();
}

// The board pixel showing the middle of a map pixel.
QPoint Scaled(const MapBoard &board, const QPoint &onMap) {
  const QRect map = board.MapRect();
  return map.topLeft() + QPoint(static_cast<int>(std::floor((onMap.x() + 0.5) * board.scale())),
                                static_cast<int>(std::floor((onMap.y() + 0.5) * board.scale())));
}

} // namespace

class ResizableBoardTest : public QObject {
  Q_OBJECT

private slots:
  void labelsAndClicksKeepTheirCountries_data() {
    QTest::addColumn<double>("factor"); // of the designed window; 0 for the size given
    QTest::addColumn<QSize>("size");
    QTest::newRow("1.0x") << 1.0 << QSize();
    QTest::newRow("1.5x") << 1.5 << QSize();
    QTest::newRow("2.2x") << 2.2 << QSize();
    QTest::newRow("maximised wide") << 0.0 << QSize(1920, 1080 - 30);
    QTest::newRow("tall") << 0.0 << QSize(1200, 1560);
  }

  // Every label over the land it stood on at the designed size, every click
  // at a country's designed point, scaled, on that country, with its popup
  // in letters as large as the board's and wholly on the screen.
  void labelsAndClicksKeepTheirCountries() {
    QFETCH(double, factor);
    QFETCH(QSize, size);
    PlayingTable t;
    t.PlayFrom(testing::ByParity, 3);
    MapBoard &board = *t.window->board();
    QCOMPARE(board.size(), QSize(912, 584));
    std::array<int, kCountries> underLabel{};
    // A country whose label covers its land is clicked on the label alone.
    std::array<std::optional<QPoint>, kCountries> land{};
    for (int c = 0; c < kCountries; ++c) {
      underLabel[static_cast<std::size_t>(c)] =
          board.CountryAt(t.window->country(c)->geometry().center());
      land[static_cast<std::size_t>(c)] = testing::BareLand(board, c, 2);
    }

    const QSize target = factor > 0 ? t.window->size() * factor : size;
    // Partly beyond the screen's right and bottom edges, where a popup that
    // follows its label would leave it.
    t.window->move(Available().bottomRight() - QPoint(target.width(), target.height()) +
                   QPoint(40, 40));
    t.window->resize(target);
    Settle();
    QCOMPARE(t.window->size(), target);
    const qreal scale = board.scale();
    if (factor > 0) // within the pixel the window's size was rounded to
      QVERIFY(std::abs(scale - factor) < 1.0 / 912);
    QVERIFY(scale >= 1.0);

    // The map keeps its proportions, fills the board one way and is centred
    // the other, with the map's sea going on in the bands.
    const QRect map = board.MapRect();
    QVERIFY(std::abs(map.width() - 912 * scale) <= 1);
    QVERIFY(std::abs(map.height() - 585 * scale) <= 1);
    const int sideBand = board.width() - map.width();
    const int topBand = board.height() - static_cast<int>(std::lround(584 * scale));
    QVERIFY2(sideBand <= 1 || topBand <= 1, "the map fills neither way");
    QVERIFY(std::abs(map.left() - (board.width() - map.right() - 1)) <= 1);
    if (sideBand > 8) {
      const QImage shot = board.grab().toImage();
      const int y = board.height() / 2;
      const QColor sea = shot.pixelColor(map.left() + map.width() / 100, y);
      for (const int x : {2, board.width() - 3}) {
        const QColor band = shot.pixelColor(x, y);
        QVERIFY2(std::abs(band.red() - sea.red()) + std::abs(band.green() - sea.green()) +
                         std::abs(band.blue() - sea.blue()) <
                     40,
                 qPrintable(band.name() + " is no sea like " + sea.name()));
      }
    }

    const QFont hint = t.session->guide().statusLine()->hint()->font();
    QCOMPARE(hint.pointSizeF(), 9.0 * t.window->board()->scale());
    auto *popup = t.window->findChild<InfoPopup *>();
    QVERIFY(popup != nullptr);
    for (int c = 0; c < kCountries; ++c) {
      const std::size_t i = static_cast<std::size_t>(c);
      OutlinedLabel *label = t.window->country(c);
      QCOMPARE(board.CountryAt(label->geometry().center()), underLabel[i]);
      QCOMPARE(label->font().pointSizeF(), kCountryPoints * scale);

      if (!land[i])
        continue;
      const QPoint point = Scaled(board, *land[i]);
      QTest::mousePress(&board, Qt::RightButton, Qt::NoModifier, point);
      QVERIFY2(popup->isVisible(), qPrintable(QStringLiteral("no popup for country %1").arg(c)));
      const QString name = QString::fromStdString(game(t, c).Name);
      QVERIFY2(popup->generalLabel()->text().startsWith(name),
               qPrintable(popup->generalLabel()->text() + " is not about " + name));
      QCOMPARE(popup->generalLabel()->font().pointSizeF(),
               QApplication::font().pointSizeF() * scale);
      QVERIFY2(Available().contains(popup->frameGeometry()),
               qPrintable(QStringLiteral("the popup of country %1 leaves the screen").arg(c)));
      QTest::mouseRelease(&board, Qt::RightButton, Qt::NoModifier, point);
      QVERIFY(!popup->isVisible());
    }
  }

  // The map is drawn anew at the size shown (off the window's thread), the
  // last of two quick sizes winning, and the designed size takes the PNG back.
  void mapIsDrawnAtTheSizeShown() {
    PlayingTable t;
    MapBoard &board = *t.window->board();
    const auto shown = [&board] { return board.MapRect().size() * board.devicePixelRatioF(); };
    t.window->resize(t.window->size() * 2.2);
    Settle();
    board.repaint();
    t.window->resize(t.window->size() / 2.2 * 1.5);
    Settle();
    board.repaint();
    QTRY_COMPARE_WITH_TIMEOUT(board.mapPixels(), shown(), 20000);
    QVERIFY(board.mapPixels().width() > 912);
    t.window->resize(t.window->minimumSize());
    Settle();
    board.repaint();
    QTRY_COMPARE_WITH_TIMEOUT(board.mapPixels(), QSize(912, 585), 5000);
  }

  // Opened at the designed size and then at 2.2 times it, the game log's
  // letters and size grow with the board, and it stays on the screen.
  void gameLogGrowsWithTheBoardOnTheScreen() {
    PlayingTable t;
    t.PlayFrom(testing::ByParity, 3);
    QTest::keyClick(t.window.get(), Qt::Key_F7);
    GameLog &log = t.session->gameLog();
    QVERIFY(log.isVisible());
    auto *text = log.findChild<QPlainTextEdit *>();
    const double points = text->font().pointSizeF();
    const QSize before = log.size();
    t.window->move(Available().topLeft());
    t.window->resize(t.window->size() * 2.2);
    Settle();
    QCOMPARE(text->font().pointSizeF(), points * t.window->board()->scale());
    QVERIFY(std::abs(log.width() - before.width() * 2.2) <= 1);
    QVERIFY(std::abs(log.height() - before.height() * 2.2) <= 1);
    QVERIFY(Available().contains(log.frameGeometry()));
  }

  // At 2.2 times, an attack's arrow runs from its label's middle to the
  // target's, and a placement's ring goes round the label, both as scaled.
  void stepOverlayFollowsTheScaledLabels() {
    PlayingTable t;
    t.PlayFrom(testing::ByParity, 3);
    const auto [from, to] = testing::AttackFromTo(t.game, 0);
    t.window->move(Available().topLeft());
    t.window->resize(t.window->size() * 2.2);
    Settle();
    auto *overlay = t.window->findChild<StepOverlay *>();
    QVERIFY(overlay != nullptr);
    const auto ink = [&](const QPoint &onBoard) {
      QImage image(overlay->size(), QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      overlay->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
      return qAlpha(image.pixel(onBoard - overlay->pos())) != 0;
    };
    const QRect fromLabel = t.window->country(from)->geometry();
    const QRect toLabel = t.window->country(to)->geometry();
    const QPoint middle = (fromLabel.center() + toLabel.center()) / 2;
    TurnStep attack;
    attack.Kind = StepKind::Exchange;
    attack.Seat = 0;
    attack.From = from;
    attack.To = to;
    overlay->Show(attack);
    QVERIFY(ink(fromLabel.center()));
    if (std::abs(fromLabel.center().x() - toLabel.center().x()) < 912) // not across the edge
      QVERIFY(ink(middle));
    TurnStep placement;
    placement.Seat = 0;
    placement.To = to;
    placement.Armies = 4;
    overlay->Show(placement);
    const qreal scale = t.window->board()->scale();
    const QPoint ringLeft(toLabel.left() - static_cast<int>(6 * scale), toLabel.center().y());
    QVERIFY(ink(ringLeft));
  }

  void f11TogglesFullScreen() {
    PlayingTable t;
    QAction *item = t.session->windowMenus().fullScreenAction();
    QCOMPARE(item->text(), QStringLiteral("&Full Screen"));
    QTest::keyClick(t.window.get(), Qt::Key_F11);
    QTRY_VERIFY(t.window->isFullScreen());
    QVERIFY(item->isChecked());
    Settle();
    QVERIFY(t.window->board()->scale() > 1.0);
    QTest::keyClick(t.window.get(), Qt::Key_F11);
    QTRY_VERIFY(!t.window->isFullScreen());
    QVERIFY(!item->isChecked());
    // In full screen Escape first takes the window back; then it ends the
    // program as ever.
    QTest::keyClick(t.window.get(), Qt::Key_F11);
    QTRY_VERIFY(t.window->isFullScreen());
    QTest::keyClick(t.window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!t.window->isFullScreen());
    QVERIFY(t.window->isVisible());
    QTest::keyClick(t.window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!t.window->isVisible());
  }

  void theShapeIsKeptForTheNextRun() {
    const QSize grown(1368, 945);
    std::map<std::string, std::string> kept;
    {
      PlayingTable t;
      t.window->resize(grown);
      Settle();
      t.window->close();
      kept = t.settings.values;
    }
    QCOMPARE(kept.at("WindowSize"), std::string("1368 945"));
    QCOMPARE(kept.count("WindowMaximized"), 0u);
    PlayingTable again(7, kept);
    QCOMPARE(again.window->size(), grown);
    QVERIFY(!again.window->isMaximized());
  }

  // A stored size is held between the window's least and the screen.
  void storedShapesAreHeldToTheScreen_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("expected"); // empty for the designed size
    QTest::newRow("larger than the screen") << "9000 9000" << kScreen;
    QTest::newRow("smaller than the designed") << "100 100" << QSize();
    QTest::newRow("not a size") << "wide" << QSize();
  }

  void storedShapesAreHeldToTheScreen() {
    QFETCH(QString, stored);
    QFETCH(QSize, expected);
    const QSize designed = PlayingTable().window->size();
    PlayingTable t(7, {{"WindowSize", stored.toStdString()}});
    QCOMPARE(t.window->size(), expected.isEmpty() ? designed : expected);
  }

  void maximisedAndFullScreenAreRestored() {
    PlayingTable maximised(7, {{"WindowMaximized", "-1"}});
    QVERIFY(maximised.window->isMaximized());
    QVERIFY(!maximised.session->windowMenus().fullScreenAction()->isChecked());
    PlayingTable full(7, {{"WindowFullScreen", "-1"}});
    QVERIFY(full.window->isFullScreen());
    QVERIFY(full.session->windowMenus().fullScreenAction()->isChecked());
    full.window->close();
    QCOMPARE(full.settings.values.at("WindowFullScreen"), std::string("-1"));
  }

private:
  static const Country &game(PlayingTable &t, int c) {
    return t.game.Countries[static_cast<std::size_t>(c)];
  }
};

} // namespace kordanth

// One screen larger than a 2.2 times board, in place of the offscreen
// platform's small one.
int main(int argc, char *argv[]) {
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly))
    return 1;
  file.write(QStringLiteral(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": %1,)"
                            R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,)"
                            R"( "dpr": 1}]})")
                 .arg(kordanth::kScreen.width())
                 .arg(kordanth::kScreen.height())
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  QApplication app(argc, argv);
  kordanth::ResizableBoardTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "resizable_board_test.moc"
