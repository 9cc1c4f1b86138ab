// Beside the fight results code: the last throw as dice faces and its
// outcome in words.
#pragma once

#include <QWidget>

#include <string>

#include "model/dice_throw.h"

namespace kordanth {

class MapBoard;

class BattlePanel : public QWidget {
  Q_OBJECT
public:
  explicit BattlePanel(MapBoard *board);

  // An empty throw clears the panel.
  void Show(const DiceThrow &dice, const std::string &words);
  const DiceThrow &dice() const { return dice_; }
  QString words() const { return words_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  const MapBoard &board_;
  DiceThrow dice_;
  QString words_;
};

} // namespace kordanth
