// The seat palettes: the colour-blind-safe one keeps every pair of seats
// apart for people with each kind of dichromacy, and choosing it in Prefs
// recolours the labels, the land and the statistics lines.
#include <QAction>
#include <QDir>
#include <QLineSeries>
#include <QTest>

#include <array>
#include <cmath>

#include "play/commands.h"
#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/board/map_board.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/menus/menus.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/seat_colours.h"

namespace kordanth {

using testing::ByParity;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, for linear RGB.
struct Simulation {
  const char *name;
  Matrix matrix;
};
constexpr Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr std::array<Simulation, 4> kSimulations{{
    {"normal vision", kIdentity},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

// The bound every pair must reach: CIE76 delta E in CIELAB under D65.
constexpr double kLeastDistance = 20;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Triple Lab(const Triple &rgb) {
  const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The colour as someone with the simulated vision sees it, in CIELAB.
Triple SeenAs(const QColor &colour, const Matrix &matrix) {
  const Triple rgb{Linear(colour.red()), Linear(colour.green()), Linear(colour.blue())};
  Triple seen{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t k = 0; k < 3; ++k)
      seen[i] += matrix[i][k] * rgb[k];
    seen[i] = std::clamp(seen[i], 0.0, 1.0);
  }
  return Lab(seen);
}

double DeltaE76(const Triple &a, const Triple &b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct ClosestPair {
  double distance = 1e9;
  QString where;
};

ClosestPair Closest(const std::array<QColor, kSeats> &palette) {
  ClosestPair closest;
  for (const Simulation &simulation : kSimulations) {
    for (int a = 0; a < kSeats; ++a) {
      for (int b = a + 1; b < kSeats; ++b) {
        const double distance =
            DeltaE76(SeenAs(palette[static_cast<std::size_t>(a)], simulation.matrix),
                     SeenAs(palette[static_cast<std::size_t>(b)], simulation.matrix));
        if (distance < closest.distance)
          closest = {distance, QStringLiteral("seats %1 and %2 under %3")
                                   .arg(a)
                                   .arg(b)
                                   .arg(QLatin1String(simulation.name))};
      }
    }
  }
  return closest;
}

std::array<QColor, kSeats> Palette(bool colourBlind) {
  Game game;
  InitTables(game);
  game.ColourBlindPalette = colourBlind;
  std::array<QColor, kSeats> palette;
  for (int seat = 0; seat < kSeats; ++seat)
    palette[static_cast<std::size_t>(seat)] = SeatColour(game, seat);
  return palette;
}

} // namespace

class SeatPaletteTest : public QObject {
  Q_OBJECT

private slots:
  // The classic colours fail the bound (yellow and green, cyan and white run
  // together under protanopia), which shows the measure bites; the shipped palette keeps
  // every pair apart under every simulation.
  void onlyTheColourBlindPaletteKeepsEveryPairApart_data() {
    QTest::addColumn<bool>("colourBlind");
    QTest::addColumn<bool>("apart");
    QTest::newRow("classic") << false << false;
    QTest::newRow("colour-blind") << true << true;
  }

  void onlyTheColourBlindPaletteKeepsEveryPairApart() {
    QFETCH(bool, colourBlind);
    QFETCH(bool, apart);
    const ClosestPair closest = Closest(Palette(colourBlind));
    qInfo("closest: delta E76 %.1f, %s", closest.distance, qPrintable(closest.where));
    QCOMPARE(closest.distance >= kLeastDistance, apart);
  }

  // The classic palette is the seats' own colours, unchanged.
  void theClassicPaletteIsTheSeatsOwnColours() {
    Game game;
    InitTables(game);
    for (int seat = 0; seat < kSeats; ++seat)
      QCOMPARE(SeatColour(game, seat), ToQColor(game.Players[seat].Color));
  }

  // Prefs > Colour-Blind Palette, chosen with the mouse, recolours a label,
  // its land and the seat's line in Stats; the seats' colours in the game
  // (which saved games hold) stay.
  void choosingThePaletteRecoloursLabelLandAndStatistics() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3);
    const int country = testing::kManitoba; // an odd country, seat 1's
    const int seat = t.game.Countries[static_cast<std::size_t>(country)].Owner;
    QCOMPARE(seat, 1);
    const std::uint32_t held = t.game.Players[seat].Color;
    const QColor classic = ToQColor(held);
    const QColor safe = QColor::fromRgb(kColourBlindSeatColours[static_cast<std::size_t>(seat)]);
    QVERIFY(classic != safe);
    QCOMPARE(t.window->country(country)->textColor(), classic);
    QCOMPARE(t.window->board()->landColour(country), classic);
    QCOMPARE(t.window->remark()->textColor(), ToQColor(t.game.Players[0].Color));
    const QString folder = QStringLiteral(KORDANTH_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    QVERIFY(t.window->grab().save(folder + "/palette_classic.png"));

    QAction *item = t.session->menus().action(Command::ColourBlindPalette);
    QVERIFY(!item->isChecked());
    QMenu *prefs = t.OpenMenu(QStringLiteral("&Prefs"));
    QVERIFY(prefs != nullptr);
    QTRY_VERIFY(prefs->isVisible());
    QTest::mouseClick(prefs, Qt::LeftButton, Qt::NoModifier, prefs->actionGeometry(item).center());
    QTRY_VERIFY(t.game.ColourBlindPalette);
    QVERIFY(item->isChecked());
    QCOMPARE(t.window->country(country)->textColor(), safe);
    QCOMPARE(t.window->board()->landColour(country), safe);
    QCOMPARE(t.game.Players[seat].Color, held);
    // The remark under the statistics table, written for seat 0 whose turn it is.
    QCOMPARE(t.window->remark()->textColor(), QColor::fromRgb(kColourBlindSeatColours[0]));
    QVERIFY(t.window->grab().save(folder + "/palette_colour_blind.png"));

    QColor line;
    ModalScript script;
    script.Then([&line, seat](QWidget *modal) {
      line = static_cast<StatisticsWindow *>(modal)->series(seat)->pen().color();
      static_cast<QDialog *>(modal)->reject();
    });
    QTest::keyClick(t.window.get(), Qt::Key_F3);
    QTRY_COMPARE(script.seen, QStringList{"Statistics"});
    QCOMPARE(line, safe);

    t.window->close();
    QCOMPARE(QString::fromStdString(t.settings.Read("ColourBlindPalette").value_or("")),
             QStringLiteral("-1"));
  }
};

} // namespace kordanth

QTEST_MAIN(kordanth::SeatPaletteTest)
#include "seat_palette_test.moc"
