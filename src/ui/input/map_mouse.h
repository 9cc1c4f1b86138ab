// The mouse on the map: presses and releases on the country labels (the
// information popup, placing, selecting, attacking, moving) and releases on
// the bare map (clearing the selection). A press shows the popup here; the
// releases go to whoever acts on them: the engine, for a game played in this
// window, or the host of a network game. Its owner keeps it no longer than
// the game or the context it reads; the information popup belongs to the
// window.
#pragma once

#include <QObject>

#include <functional>

#include "model/front_end.h"
#include "play/human_turn.h"

namespace kordanth {

class InfoPopup;
class MainWindow;

// Where the map's releases go: a country label's, with its button, and one
// on the bare map.
struct MapReleases {
  std::function<void(int country, MouseButton button)> onCountry;
  std::function<void()> onMap;
};

class MapMouse : public QObject {
  Q_OBJECT
public:
  // The releases act on ctx's game while a turn this window plays waits
  // (turnWaits; a human seat played from another machine has its own mouse);
  // after every action the owner is told, so that it can resume the round
  // loop once the human turn has ended.
  MapMouse(MainWindow &window, Context &ctx, std::function<void()> afterAction,
           std::function<bool()> turnWaits);
  // Every release goes to releases, whatever the game shows.
  MapMouse(MainWindow &window, const Game &game, MapReleases releases);

  InfoPopup *popup() const { return popup_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  int CountryOf(QObject *watched) const;

  MainWindow &window_;
  const Game &game_;
  MapReleases releases_;
  InfoPopup *popup_ = nullptr;
};

} // namespace kordanth
