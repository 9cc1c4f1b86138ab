// Dice faces painted with QPainter: the attack's red, the defence's white.
#pragma once

#include <QPainter>

#include "model/dice_throw.h"

namespace kordanth {

// Each side's thrown dice in a row from topLeft, the attack first, a gap of
// one die between the sides; side is the width of one die. Returns the width
// painted.
int PaintDiceThrow(QPainter &painter, QPointF topLeft, qreal side, const DiceThrow &dice);

// The width PaintDiceThrow needs.
qreal DiceThrowWidth(qreal side, const DiceThrow &dice);

} // namespace kordanth
