/*
 * Fits text into a rectangle: FitText splits it at each '\n', wraps each line from the pieces
 * Pieces cuts, tests the result with Fits, and when it overflows tries again with the font half a
 * point smaller.
 */
#include "ui/widgets/text_fit.h"

#include <QFontMetrics>

namespace kordanth {

namespace {

constexpr double kSmallestPoints = 6.0;
// The font shrinks by this much each try, and never to a size under kSmallestPoints.
constexpr double kShrinkStep = 0.5;

// The pieces a line may be broken into: up to and including each "; ", and a
// piece still too wide further at each blank.
QStringList Pieces(const QString &line, const QFontMetrics &metrics, int width) {
  QStringList pieces;
  for (const QString &entry : line.split(QStringLiteral("; "))) {
    // split drops each "; ", so it is put back on the end of the previous piece: "a; b" gives "a;
    // " and "b".
    if (!pieces.isEmpty())
      pieces.last() += QStringLiteral("; ");
    if (entry.isEmpty())
      continue;
    if (metrics.horizontalAdvance(entry) <= width) {
      pieces << entry;
      continue;
    }
    for (const QString &word : entry.split(QLatin1Char(' '))) {
      // Words get back the blank that split removed, but not after a piece that already ends in ";
      // ".
      if (!pieces.isEmpty() && !pieces.last().endsWith(QLatin1Char(' ')))
        pieces.last() += QLatin1Char(' ');
      pieces << word;
    }
  }
  return pieces;
}

// Fills each output line with as many whole pieces as fit.
QStringList Wrap(const QString &line, const QFontMetrics &metrics, int width) {
  if (metrics.horizontalAdvance(line) <= width)
    return {line};
  QStringList lines;
  QString current;
  for (const QString &piece : Pieces(line, metrics, width)) {
    // Widths are measured trimmed, so a trailing blank never forces a break; a single piece wider
    // than the line still gets a line of its own.
    if (!current.isEmpty() && metrics.horizontalAdvance((current + piece).trimmed()) > width) {
      lines << current.trimmed();
      current.clear();
    }
    current += piece;
  }
  if (!current.isEmpty())
    lines << current.trimmed();
  return lines;
}

bool Fits(const QStringList &lines, const QFontMetrics &metrics, const QSize &area) {
  if (static_cast<int>(lines.size()) * metrics.lineSpacing() > area.height())
    return false;
  for (const QString &line : lines) {
    if (metrics.horizontalAdvance(line) > area.width())
      return false;
  }
  return true;
}

} // namespace

FittedText FitText(const QString &text, const QFont &font, const QSize &area) {
  FittedText fitted{font, {}};
  for (;;) {
    const QFontMetrics metrics(fitted.font);
    fitted.lines.clear();
    for (const QString &line : text.split(QLatin1Char('\n')))
      fitted.lines << Wrap(line, metrics, area.width());
    const double points = fitted.font.pointSizeF();
    // Ends unfitted rather than go under 6 points: at 6.4 points the next step, 5.9, is refused
    // and the 6.4-point result is returned.
    if (Fits(fitted.lines, metrics, area) || points - kShrinkStep < kSmallestPoints)
      return fitted;
    fitted.font.setPointSizeF(points - kShrinkStep);
  }
}

} // namespace kordanth
