// kordanth: the game in its window. Start-up reads the map database and the
// settings, shows the window and opens the New Game dialog; the game then
// runs from the window's events.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "model/front_end.h"
#include "model/new_game.h"
#include "model/startup.h"
#include "ui/game_session.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"
#include "ui/startup_probe.h"
#include "ui/window_front_end.h"

namespace {

// Reads the options with a plain core application, before the window system
// is opened, so that --help and --version work without a display. Returns the
// generator's seed: the one asked for with --seed, else one from the clock.
std::uint32_t ParseCommandLine(int argc, char *argv[]) {
  const QCoreApplication reading(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Kordanth, a world-conquest board game."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption seedOption(
      QStringLiteral("seed"),
      QStringLiteral("Seed the dice and the deal with N (0 to 4294967295), so that the same "
                     "choices give the same game again."),
      QStringLiteral("N"));
  parser.addOption(seedOption);
  parser.process(reading);
  if (!parser.isSet(seedOption)) {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  bool ok = false;
  const uint seed = parser.value(seedOption).toUInt(&ok);
  if (!ok) {
    std::fprintf(stderr, "kordanth: --seed wants a whole number from 0 to 4294967295\n");
    std::exit(EXIT_FAILURE);
  }
  return seed;
}

} // namespace

int main(int argc, char *argv[]) {
  QElapsedTimer clock;
  clock.start();
  QCoreApplication::setApplicationName(QStringLiteral("kordanth"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KORDANTH_VERSION));
  kordanth::Generator gen(ParseCommandLine(argc, argv));

  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.kordanth.Kordanth"));
  kordanth::Game game;
  const std::string database =
      kordanth::FindMapDatabase(QCoreApplication::applicationDirPath().toStdString());
  kordanth::QtSettingsStore settings;
  if (const auto error = kordanth::StartUpWithoutWindow(game, gen, database, settings)) {
    std::fprintf(stderr, "kordanth: %s\n", error->c_str());
    QMessageBox::critical(nullptr, QString::fromUtf8(kordanth::kAppTitle),
                          QString::fromStdString(*error));
    return EXIT_FAILURE;
  }

  kordanth::StartupProbe probe(clock);
  kordanth::MainWindow window(
      QString::fromStdString(std::filesystem::path(database).parent_path().string()));
  kordanth::GameSession session(window, game, gen, settings);
  session.frontEnd().ShowCountryToolTips();
  window.show();
  window.CentreOnScreen();
  kordanth::NewGameCommand(session.context());
  return app.exec();
}
