// Watches for the first New Game dialog on screen and, when asked through the
// environment, reports how long start-up took (KORDANTH_STARTUP_TIMING set:
// milliseconds on standard error) and saves a picture of the screen
// (KORDANTH_SCREENSHOT=file.png), for the smoke test and for measuring.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace kordanth {

class StartupProbe : public QObject {
  Q_OBJECT
public:
  // clock runs since the program began.
  explicit StartupProbe(const QElapsedTimer &clock, QObject *parent = nullptr);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void SaveScreen();

  QElapsedTimer clock_;
  bool reportTiming_ = false;
  QString screenshotPath_;
};

} // namespace kordanth
