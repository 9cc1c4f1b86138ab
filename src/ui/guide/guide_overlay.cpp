/*
 * A child covering the designed board that lets every mouse event through. It paints in designed
 * coordinates under the board's scale. Each paint works out the step's marks afresh from the game
 * and the window, and draws rings, frames and arrows. It then draws the card on top, with its
 * counter, title and body fitted by FitText. ShowStep only stores the step and asks for a repaint.
 * shownText uses the same font and body rectangle as the paint, so its lines match what the card
 * shows.
 */
#include "ui/guide/guide_overlay.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/text_fit.h"

namespace kordanth {

namespace {

// Own marks and the card's border; kEnemy rings only the attack's target.
const QColor kMark(255, 236, 110);
const QColor kEnemy(255, 96, 64);
// Alpha 228 lets the board show faintly through the card.
const QColor kCardGround(14, 22, 40, 228);
const QColor kCounter(190, 200, 215);
constexpr qreal kPen = 2.5;
constexpr qreal kArrowLength = 26;
constexpr qreal kHeadSize = 7;
constexpr int kPadding = 6;
constexpr int kTitleHeight = 15;
constexpr double kCardPoints = 9.0;

QRect TitleRect() {
  // Inset by the padding and 3 below the card's top: left 626, top 5, width 276, height 15.
  return {kGuideCard.left() + kPadding, kGuideCard.top() + 3, kGuideCard.width() - 2 * kPadding,
          kTitleHeight};
}

QRect BodyRect() {
  // Title bottom is 5 + 15 − 1 = 19, so the body starts at 21. It is 68 − 21 = 47 high and ends
  // where the buttons begin.
  const int top = TitleRect().bottom() + 2;
  return {kGuideCard.left() + kPadding, top, kGuideCard.width() - 2 * kPadding,
          kGuideControls.top() - top};
}

// Every word shows: the lines are broken, and the font shrinks, to fit.
void DrawFitted(QPainter &painter, const QString &text, const QFont &font, const QRect &area,
                Qt::Alignment alignment) {
  // FitText gives the lines and the font; each line gets its own row, one line spacing high.
  const FittedText fitted = FitText(text, font, area.size());
  painter.setFont(fitted.font);
  const int lineSpacing = QFontMetrics(fitted.font).lineSpacing();
  QRect line(area.topLeft(), QSize(area.width(), lineSpacing));
  for (const QString &shown : fitted.lines) {
    painter.drawText(line, alignment | Qt::AlignVCenter, shown);
    line.translate(0, lineSpacing);
  }
}

} // namespace

// The board's own font, at the card's size: the overlay's font is scaled, as
// the painter already is.
QFont GuideOverlay::CardFont() const {
  // Only the size is set, so the board's family and style carry over.
  QFont font = window_.board()->font();
  font.setPointSizeF(kCardPoints);
  return font;
}

GuideOverlay::GuideOverlay(MainWindow &window, const Game &game)
    : QWidget(window.board()), window_(window), game_(game) {
  setObjectName(QStringLiteral("GuideOverlay"));
  // Clicks on the card and the marks reach the board beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Over the designed board, which the board scales as it does its labels.
  setGeometry(0, 0, kBoardWidth, kBoardHeight);
  hide();
}

void GuideOverlay::ShowStep(int step) {
  step_ = step;
  update();
}

GuideMarks GuideOverlay::marks() const {
  // step_ comes only through ShowStep, which GoTo calls only with 0 to 5.
  return MarksOf(GuideSteps()[static_cast<std::size_t>(step_)].mark, game_, window_);
}

QStringList GuideOverlay::shownText() const {
  const GuideStep &step = GuideSteps()[static_cast<std::size_t>(step_)];
  return FitText(GuideText(step.text), CardFont(), BodyRect().size()).lines;
}

// Round the label's text, which may be much smaller than the label.
QRectF GuideOverlay::RingAround(int country) const {
  const OutlinedLabel &label = *window_.country(country);
  const QRectF designed(window_.board()->Designed(label));
  // textRect is in the label's scaled pixels; dividing by the scale brings it back to designed
  // coordinates.
  const QRectF text(label.textRect());
  const qreal scale = window_.board()->scale();
  const QRectF around =
      text.isEmpty() ? designed
                     : QRectF(designed.topLeft() + text.topLeft() / scale, text.size() / scale);
  // Widened so the ring clears the words rather than cutting them.
  return around.adjusted(-7, -5, 7, 5);
}

void GuideOverlay::paintEvent(QPaintEvent * /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn in the designed board's coordinates.
  painter.scale(window_.board()->scale(), window_.board()->scale());
  // The card is painted last, so it covers any mark beneath it.
  PaintMarks(painter, marks());
  PaintCard(painter);
}

void GuideOverlay::PaintMarks(QPainter &painter, const GuideMarks &marks) const {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kMark, kPen));
  for (int country : marks.countries)
    painter.drawEllipse(RingAround(country));
  // The source is ringed in the mark colour; the target is ringed later in kEnemy.
  if (marks.source >= 0)
    painter.drawEllipse(RingAround(marks.source));
  // Kept inside the board, where a frame at its edge still shows whole.
  const QRectF inside = QRectF(0, 0, kBoardWidth, kBoardHeight).adjusted(2, 2, -2, -2);
  for (const QRect &frame : marks.frames)
    painter.drawRoundedRect(QRectF(frame).adjusted(-3, -3, 3, 3).intersected(inside), 4, 4);
  for (int x : marks.arrowsDown) {
    // The tip sits 2 above the board's bottom, with a shaft 26 up and two head strokes 7 back at
    // 45°.
    const QPointF tip(x, kBoardHeight - 2);
    painter.drawLine(tip - QPointF(0, kArrowLength), tip);
    painter.drawLine(tip, tip + QPointF(-kHeadSize, -kHeadSize));
    painter.drawLine(tip, tip + QPointF(kHeadSize, -kHeadSize));
  }
  if (marks.target >= 0) {
    // Last, because it changes the pen for good.
    painter.setPen(QPen(kEnemy, kPen));
    painter.drawEllipse(RingAround(marks.target));
  }
}

void GuideOverlay::PaintCard(QPainter &painter) const {
  painter.setPen(QPen(kMark, 1.5));
  painter.setBrush(kCardGround);
  painter.drawRoundedRect(QRectF(kGuideCard), 6, 6);
  const QFont font = CardFont();
  QFont bold = font;
  bold.setBold(true);
  const GuideStep &step = GuideSteps()[static_cast<std::size_t>(step_)];
  // At step_ 2 this reads "3 of 6", translated in the guide's context.
  const QString counter =
      QCoreApplication::translate("FirstGameGuide", "%1 of %2").arg(step_ + 1).arg(kGuideSteps);
  painter.setPen(kCounter);
  DrawFitted(painter, counter, font, TitleRect(), Qt::AlignRight);
  // Measured in the unshrunk font. The title's area loses this width plus the padding, so the two
  // never overlap.
  const int counterWidth = QFontMetrics(font).horizontalAdvance(counter) + kPadding;
  painter.setPen(Qt::white);
  DrawFitted(painter, GuideText(step.title), bold, TitleRect().adjusted(0, 0, -counterWidth, 0),
             Qt::AlignLeft);
  DrawFitted(painter, GuideText(step.text), font, BodyRect(), Qt::AlignLeft);
}

} // namespace kordanth
