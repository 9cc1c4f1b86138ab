// Form2, the information popup: a borderless window over a country while the
// right (or middle) button is held on it, telling its continent, neighbours,
// owner and armies in the owner's colour, framed in that colour. Black, red
// or magenta on the map's blue are hard to read, so the ground is one on
// which the owner's colour reads at 4.5:1 or better, and the text has the
// map labels' contrasting outline.
#pragma once

#include <QWidget>

#include "model/game_state.h"

namespace kordanth {

class OutlinedLabel;

// The popup's ground behind text of this colour: near black, or near white
// for the colours too dark to read on it.
QColor PopupGround(const QColor &text);

class InfoPopup : public QWidget {
  Q_OBJECT
public:
  explicit InfoPopup(QWidget *owner);

  // Shows the popup for a country with its top-left corner at the country
  // label's offset in the client area, counted from the window's outer
  // corner, and moved as far as it takes to lie wholly on the screen; its
  // letters are scaled as the board is.
  void ShowFor(const Game &game, int country, const QWidget *window, const QWidget *label,
               qreal scale);

  OutlinedLabel *generalLabel() const { return generalLabel_; }

private:
  OutlinedLabel *generalLabel_ = nullptr;
};

} // namespace kordanth
