/*
 * Paints dice as rounded squares with pips: the attack dice in a red row, a gap, then the defence
 * dice in an off-white row. PaintDiceThrow and DiceThrowWidth use the same Step spacing, so the
 * width returned matches the width a caller reserves. A throw not made is neither painted nor
 * measured.
 */
#include "ui/board/dice_painting.h"

#include <array>

namespace kordanth {

namespace {

// Where the pips of each face sit, on a 3 x 3 grid of the die.
constexpr std::array<std::array<bool, 9>, 6> kPips{{
    {0, 0, 0, 0, 1, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 1, 0, 0, 0, 1},
    {1, 0, 1, 0, 0, 0, 1, 0, 1},
    {1, 0, 1, 0, 1, 0, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 0, 1},
}};

void PaintDie(QPainter &painter, const QRectF &place, int value, const QColor &face,
              const QColor &pip) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(face);
  painter.drawRoundedRect(place, place.width() / 6, place.width() / 6);
  // A value outside 1 to 6 leaves a blank face.
  if (value < 1 || value > 6)
    return;
  painter.setPen(Qt::NoPen);
  painter.setBrush(pip);
  const qreal cell = place.width() / 4;
  const qreal radius = place.width() / 11;
  for (int at = 0; at < 9; ++at) {
    if (!kPips[static_cast<std::size_t>(value - 1)][static_cast<std::size_t>(at)])
      continue;
    // Column is at % 3 and row is at / 3, with centres at one, two and three quarters of the side;
    // for side 18, cell is 4.5, so the middle pip (at 4) sits at 9, 9.
    const QPointF centre(place.left() + cell * (1 + at % 3), place.top() + cell * (1 + at / 3));
    painter.drawEllipse(centre, radius, radius);
  }
}

qreal Step(qreal side) { return side * 1.25; }

} // namespace

qreal DiceThrowWidth(qreal side, const DiceThrow &dice) {
  if (!dice.Thrown)
    return 0;
  // Each die advances 1.25 sides and the gap adds 0.75: side 18 with three and two dice gives 22.5
  // × 5 + 13.5 = 126.
  return Step(side) * (dice.AttackDice + dice.DefenceDice) + side * 0.75;
}

int PaintDiceThrow(QPainter &painter, QPointF topLeft, qreal side, const DiceThrow &dice) {
  if (!dice.Thrown)
    return 0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  qreal x = topLeft.x();
  const auto row = [&](const std::array<int, 3> &values, int count, const QColor &face,
                       const QColor &pip) {
    for (int i = 0; i < count; ++i) {
      PaintDie(painter, QRectF(x, topLeft.y(), side, side), values[static_cast<std::size_t>(i)],
               face, pip);
      x += Step(side);
    }
  };
  row(dice.Attack, dice.AttackDice, QColor(200, 30, 30), Qt::white);
  x += side * 0.75;
  row(dice.Defence, dice.DefenceDice, QColor(250, 250, 245), Qt::black);
  painter.restore();
  return static_cast<int>(DiceThrowWidth(side, dice));
}

} // namespace kordanth
