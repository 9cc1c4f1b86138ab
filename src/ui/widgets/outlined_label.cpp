/*
 * Draws a label's text itself, line by line. Each line is drawn first in the halo colour at the
 * eight one-pixel offsets around it, then in the text colour on top. shownText chooses the font
 * and lines, fitted to the contents rectangle or not. lineRects places each line by the label's
 * alignment. paintEvent and textRect both use these, so the reported text area matches what is
 * drawn. The mouse is taken only while clicked has a listener.
 */
#include "ui/widgets/outlined_label.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace kordanth {

QColor HaloColor(const QColor &text) {
  // Relative luminance with the Rec. 709 weights. Pure blue gives 0.0722, below 0.18, so it gets a
  // translucent white halo. Yellow gives 0.9278, so it gets a translucent black one.
  const double luminance = 0.2126 * text.redF() + 0.7152 * text.greenF() + 0.0722 * text.blueF();
  return luminance < 0.18 ? QColor(255, 255, 255, 200) : QColor(0, 0, 0, 220);
}

OutlinedLabel::OutlinedLabel(QWidget *parent) : QLabel(parent) {
  // Plain text, so splitting on '\n' below yields exactly the lines the label holds.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
}

void OutlinedLabel::setTextColor(const QColor &color) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, color);
  setPalette(colors);
}

QColor OutlinedLabel::textColor() const { return palette().color(QPalette::WindowText); }

void OutlinedLabel::setFramed(bool framed) {
  setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  setLineWidth(1);
}

bool OutlinedLabel::isFramed() const { return frameShape() == QFrame::Box; }

void OutlinedLabel::setFitToLabel(bool fit) {
  fitToLabel_ = fit;
  update();
}

// The halo reaches one pixel beyond the text on every side.
FittedText OutlinedLabel::shownText() const {
  if (!fitToLabel_)
    return {font(), text().split(QLatin1Char('\n'))};
  return FitText(text(), font(), contentsRect().size() - QSize(2, 2));
}

QSize OutlinedLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  const QStringList lines = text().split(QLatin1Char('\n'));
  int width = 0;
  for (const QString &line : lines)
    width = qMax(width, metrics.horizontalAdvance(line));
  // Frame and margin on both sides plus a halo pixel on each side: a 1-pixel frame and no margin
  // add 4 to both width and height.
  const int around = 2 * (frameWidth() + margin()) + 2;
  return {width + around, static_cast<int>(lines.size()) * metrics.lineSpacing() + around};
}

// Line by line, so that trailing blanks count: the statistics table's lines
// are all as wide as each other and centring them keeps its columns.
std::vector<QRect> OutlinedLabel::lineRects(const FittedText &shown) const {
  const QRect area = contentsRect();
  const QFontMetrics metrics(shown.font);
  const int height = static_cast<int>(shown.lines.size()) * metrics.lineSpacing();
  int top = area.top();
  // The offset comes from the whole block's height. With AlignVCenter, a 100-pixel area and two
  // 20-pixel lines, top moves down 30.
  if (alignment() & Qt::AlignVCenter)
    top += (area.height() - height) / 2;
  if (alignment() & Qt::AlignBottom)
    top += area.height() - height;
  std::vector<QRect> rects;
  for (const QString &line : shown.lines) {
    const int width = metrics.horizontalAdvance(line);
    int left = area.left();
    // Each line is aligned on its own width, so lines of different widths centre independently.
    if (alignment() & Qt::AlignHCenter)
      left += (area.width() - width) / 2;
    if (alignment() & Qt::AlignRight)
      left += area.width() - width;
    rects.emplace_back(left, top, width, metrics.lineSpacing());
    top += metrics.lineSpacing();
  }
  return rects;
}

// Each line with its halo, where the label shows it.
QRect OutlinedLabel::textRect() const {
  QRect text;
  for (const QRect &line : lineRects(shownText())) {
    // Empty lines add nothing, so a label without text gives an empty rectangle. The union is
    // clipped to the widget.
    if (line.width() > 0)
      text |= line.adjusted(-1, -1, 1, 1);
  }
  return text & rect();
}

void OutlinedLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  drawFrame(&painter);
  const FittedText shown = shownText();
  const QFontMetrics metrics(shown.font);
  const std::vector<QRect> rects = lineRects(shown);
  const QColor color = textColor();
  const QColor halo = HaloColor(color);
  painter.setFont(shown.font);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const QString &line = shown.lines[static_cast<qsizetype>(i)];
    // drawText takes a baseline point, so the ascent is added to the line's top.
    const QPoint base(rects[i].left(), rects[i].top() + metrics.ascent());
    painter.setPen(halo);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // The centre offset is skipped; the text itself is drawn there last, so it lies above its
        // halo.
        if (dx != 0 || dy != 0)
          painter.drawText(base + QPoint(dx, dy), line);
      }
    }
    painter.setPen(color);
    painter.drawText(base, line);
  }
}

// A label nobody listens to leaves the mouse to the map beneath it.
void OutlinedLabel::mousePressEvent(QMouseEvent *event) {
  // The press is accepted and remembered only when clicked has a listener.
  if (!isSignalConnected(QMetaMethod::fromSignal(&OutlinedLabel::clicked))) {
    QLabel::mousePressEvent(event);
    return;
  }
  // Any other button clears pressed_, so a right press followed by a left release is no click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void OutlinedLabel::mouseReleaseEvent(QMouseEvent *event) {
  // The release must be the left button and must fall inside the label; releasing elsewhere
  // cancels the click.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click)
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

} // namespace kordanth
