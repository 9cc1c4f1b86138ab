#include "ui/board/step_overlay.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/number_text.h"
#include "ui/board/dice_painting.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/seat_colours.h"

namespace kordanth {

namespace {

constexpr qreal kDieSide = 16;
constexpr qreal kHeadLength = 14;

// Straight from one point to the other; or, when the way across the side
// edge of a map `width` wide is shorter, as for Alaska and its neighbour in
// the far east, off one edge and in from the other, as the sea line goes.
std::vector<QLineF> ArrowWay(const QPointF &from, const QPointF &to, qreal width) {
  const qreal dx = to.x() - from.x();
  if (std::abs(dx) <= width / 2)
    return {QLineF(from, to)};
  const qreal edge = dx > 0 ? 0 : width;
  const qreal beyond = dx > 0 ? to.x() - width : to.x() + width;
  const qreal atEdge = from.y() + (to.y() - from.y()) * (edge - from.x()) / (beyond - from.x());
  return {QLineF(from, QPointF(edge, atEdge)), QLineF(QPointF(width - edge, atEdge), to)};
}

} // namespace

StepOverlay::StepOverlay(MainWindow &window, const Game &game)
    : QWidget(window.board()), window_(window), game_(game) {
  setObjectName(QStringLiteral("StepOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Over the designed board, which the board scales as it does its labels.
  setGeometry(0, 0, kBoardWidth, kBoardHeight);
  hide();
}

void StepOverlay::Show(const TurnStep &step) {
  step_ = step;
  raise();
  show();
  repaint();
}

void StepOverlay::Clear() {
  step_.reset();
  hide();
}

QPointF StepOverlay::CentreOf(int country) const {
  return QRectF(window_.board()->Designed(*window_.country(country))).center();
}

void StepOverlay::paintEvent(QPaintEvent * /*event*/) {
  if (!step_)
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn in the designed board's coordinates.
  painter.scale(window_.board()->scale(), window_.board()->scale());
  if (step_->Kind == StepKind::Placement)
    PaintPlacement(painter, *step_);
  else if (step_->From >= 0 && step_->To >= 0)
    PaintArrow(painter, *step_);
}

void StepOverlay::PaintArrow(QPainter &painter, const TurnStep &step) const {
  const std::vector<QLineF> way = ArrowWay(CentreOf(step.From), CentreOf(step.To), kBoardWidth);
  const QPointF to = way.back().p2();
  const QColor colour = SeatColour(game_, step.Seat);
  const qreal angle = std::atan2(-way.back().dy(), way.back().dx());
  const auto wing = [&](qreal turn) {
    return to -
           QPointF(std::cos(angle + turn) * kHeadLength, -std::sin(angle + turn) * kHeadLength);
  };
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(wing(0.45));
  head.lineTo(wing(-0.45));
  head.closeSubpath();
  for (const auto &[pen, width] : {std::pair{QColor(Qt::black), 6.0}, {colour, 3.5}}) {
    QPen stroke(pen, width, step.Kind == StepKind::Move ? Qt::DashLine : Qt::SolidLine,
                Qt::RoundCap);
    painter.setPen(stroke);
    painter.setBrush(pen);
    for (const QLineF &line : way)
      painter.drawLine(line);
    painter.drawPath(head);
  }
  if (step.Kind == StepKind::Exchange) {
    const qreal width = DiceThrowWidth(kDieSide, step.Dice);
    QRectF back(0, 0, width + 6, kDieSide + 6);
    if (way.size() == 1) {
      back.moveCenter(way.front().center());
    } else {
      // Inside the edge on the longer part of the way, and under it: the
      // parts are short, and the dice on them would hide a label.
      const QLineF &longer =
          std::ranges::max(way, {}, [](const QLineF &line) { return line.length(); });
      const QPointF edge = longer == way.front() ? longer.p2() : longer.p1();
      back.moveCenter(edge);
      back.moveLeft(std::clamp(back.left(), 2.0, kBoardWidth - back.width() - 2));
      back.moveTop(edge.y() + kDieSide);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRoundedRect(back, 4, 4);
    PaintDiceThrow(painter, back.topLeft() + QPointF(3, 3), kDieSide, step.Dice);
  }
}

void StepOverlay::PaintPlacement(QPainter &painter, const TurnStep &step) const {
  const QRectF label =
      QRectF(window_.board()->Designed(*window_.country(step.To))).adjusted(-6, -6, 6, 6);
  painter.setPen(QPen(QColor(255, 230, 60), 3));
  painter.setBrush(QColor(255, 230, 60, 70));
  painter.drawEllipse(label);
  painter.setPen(QColor(255, 240, 120));
  // The board's own font: the overlay's is scaled, as the painter already is.
  QFont font = window_.board()->font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(label.right() - 4, label.top() - 12, 40, 16), Qt::AlignLeft,
                   QString::fromStdString("+" + PlainText(step.Armies)));
}

} // namespace kordanth
