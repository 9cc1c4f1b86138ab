// kordanth: the game in its window. Start-up reads the map database and the
// settings, shows the window and opens the New Game dialog; the game then
// runs from the window's events.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "model/front_end.h"
#include "model/seed.h"
#include "play/startup.h"
#include "ui/board/main_window.h"
#include "ui/front_end/window_front_end.h"
#include "ui/session/autosave.h"
#include "ui/session/game_session.h"
#include "ui/session/startup_probe.h"
#include "ui/settings/qt_settings_store.h"
#include "ui/settings/translations.h"
#include "ui/settings/window_settings.h"
#include "ui/sound/qt_sound_output.h"

namespace {

// --help and --version answer without a display, so they are read before the
// window system is opened.
bool AsksForHelpOrVersion(int argc, char *argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" ||
        arg == "--version") {
      return true;
    }
  }
  return false;
}

// Reads our own options from what the toolkit left of the command line (it
// takes its standard ones, such as -platform and -style, first). Returns the
// generator's seed: the one asked for with --seed, else one from the clock.
std::uint32_t ParseCommandLine(const QCoreApplication &app) {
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
  parser.process(app);
  if (!parser.isSet(seedOption))
    return kordanth::ClockSeed();
  const std::optional<std::uint32_t> seed =
      kordanth::ParseSeed(parser.value(seedOption).toStdString());
  if (!seed) {
    std::fprintf(stderr, "kordanth: --seed wants a whole number from 0 to 4294967295\n");
    std::exit(EXIT_FAILURE);
  }
  return *seed;
}

// Answers --help with our options and the toolkit's (-platform, -style...),
// as --help-all does, or --version, on a window system that needs no display;
// exits.
[[noreturn]] void AnswerHelpOrVersion(int argc, char *argv[]) {
  static char helpAll[] = "--help-all";
  std::vector<char *> arguments(argv, argv + argc);
  for (char *&argument : arguments) {
    const std::string_view arg = argument;
    if (arg == "-h" || arg == "--help" || arg == "-?")
      argument = helpAll;
  }
  arguments.push_back(nullptr);
  qputenv("QT_QPA_PLATFORM", "minimal");
  int count = argc;
  const QApplication reading(count, arguments.data());
  ParseCommandLine(reading);
  std::exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char *argv[]) {
  QElapsedTimer clock;
  clock.start();
  QCoreApplication::setApplicationName(QStringLiteral("kordanth"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KORDANTH_VERSION));
  if (AsksForHelpOrVersion(argc, argv))
    AnswerHelpOrVersion(argc, argv);
  QApplication app(argc, argv);
  kordanth::Generator gen(ParseCommandLine(app));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.kordanth.Kordanth"));
  kordanth::QtSettingsStore settings;
  kordanth::InstallTranslations(
      kordanth::WindowLocale(kordanth::LoadWindowSettings(settings).language, QLocale::system()));
  kordanth::Game game;
  const std::string database =
      kordanth::FindMapDatabase(QCoreApplication::applicationDirPath().toStdString());
  if (const auto error = kordanth::StartUpWithoutWindow(game, gen, database, settings)) {
    std::fprintf(stderr, "kordanth: %s\n", error->c_str());
    QMessageBox::critical(nullptr, QString::fromUtf8(kordanth::kAppTitle),
                          QString::fromStdString(*error));
    return EXIT_FAILURE;
  }

  kordanth::StartupProbe probe(clock);
  const QString dataFolder =
      QString::fromStdString(std::filesystem::path(database).parent_path().string());
  kordanth::MainWindow window(dataFolder);
  kordanth::QtSoundOutput sound(dataFolder + QStringLiteral("/sounds"));
  kordanth::GameSession session(window, game, gen, settings, kordanth::Autosave::DefaultPath(),
                                &sound);
  session.frontEnd().ShowCountryToolTips();
  window.show();
  window.CentreOnScreen();
  session.Begin();
  return app.exec();
}
