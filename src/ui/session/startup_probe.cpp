/*
 * Fires once, on the first paint of a New Game dialog, and only when the environment asks for
 * timing or a screenshot. The time goes to standard error at that paint; the screen grab waits a
 * short timer after it.
 */
#include "ui/session/startup_probe.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "ui/dialogs/new_game_dialog.h"

namespace kordanth {

namespace {

// Time for the window system to draw the dialog's first paint.
constexpr int kScreenshotDelayMs = 300;

} // namespace

StartupProbe::StartupProbe(const QElapsedTimer &clock, QObject *parent)
    : QObject(parent), clock_(clock) {
  reportTiming_ = !qEnvironmentVariableIsEmpty("KORDANTH_STARTUP_TIMING");
  screenshotPath_ = qEnvironmentVariable("KORDANTH_SCREENSHOT");
  // With neither variable set, no filter is installed and the probe stays idle.
  if (reportTiming_ || !screenshotPath_.isEmpty())
    qApp->installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::Paint || qobject_cast<NewGameDialog *>(watched) == nullptr) {
    return false;
  }
  // Removed at that first paint, so later paints and later dialogs neither report again nor grab
  // another picture.
  qApp->removeEventFilter(this);
  if (reportTiming_) {
    std::fprintf(stderr, "kordanth: start-up to the New Game dialog took %lld ms\n",
                 static_cast<long long>(clock_.elapsed()));
  }
  if (!screenshotPath_.isEmpty()) {
    QTimer::singleShot(kScreenshotDelayMs, this, &StartupProbe::SaveScreen);
  }
  // Always false, so the paint still reaches the dialog.
  return false;
}

void StartupProbe::SaveScreen() {
  QScreen *screen = QGuiApplication::primaryScreen();
  // A missing primary screen and a failed save give the same message, and nothing is retried.
  if (screen == nullptr || !screen->grabWindow(0).save(screenshotPath_)) {
    std::fprintf(stderr, "kordanth: could not save the screen to %s\n",
                 qPrintable(screenshotPath_));
  }
}

} // namespace kordanth
