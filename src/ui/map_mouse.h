// The mouse on the map: presses and releases on the country labels (the
// information popup, placing, selecting, attacking, moving) and releases on
// the bare map (clearing the selection), while a turn this window plays waits
// (turnWaits; a human seat played from another machine has its own mouse).
// After every action the owner is told, so that it can resume the round loop
// once the human turn has ended.
// Its owner keeps it no longer than ctx; the information popup belongs to
// the window.
#pragma once

#include <QObject>

#include <functional>

#include "model/front_end.h"

namespace kordanth {

class InfoPopup;
class MainWindow;

class MapMouse : public QObject {
  Q_OBJECT
public:
  MapMouse(MainWindow &window, Context &ctx, std::function<void()> afterAction,
           std::function<bool()> turnWaits);

  InfoPopup *popup() const { return popup_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  int CountryOf(QObject *watched) const;

  MainWindow &window_;
  Context &ctx_;
  std::function<void()> afterAction_;
  std::function<bool()> turnWaits_;
  InfoPopup *popup_ = nullptr;
};

} // namespace kordanth
