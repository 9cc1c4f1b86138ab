// Form2, the information popup: a borderless window over a country while the
// right (or middle) button is held on it, telling its continent, neighbours,
// owner and armies in the owner's colour on blue. Black, red or magenta on
// blue are hard to read, so the text has the map labels' contrasting outline.
#pragma once

#include <QWidget>

#include "model/game_state.h"

namespace kordanth {

class OutlinedLabel;

class InfoPopup : public QWidget {
  Q_OBJECT
public:
  explicit InfoPopup(QWidget *owner);

  // Shows the popup for a country with its top-left corner at the country
  // label's offset in the client area, counted from the window's outer corner.
  void ShowFor(const Game &game, int country, const QWidget *window, const QWidget *label);

  OutlinedLabel *generalLabel() const { return generalLabel_; }

private:
  OutlinedLabel *generalLabel_ = nullptr;
};

} // namespace kordanth
