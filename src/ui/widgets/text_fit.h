// Fitting a label's text into its fixed rectangle: lines too wide are broken,
// preferably after a "; " so that list entries stay whole, else at a blank;
// when that is still too wide or too tall the font shrinks step by step.
#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace kordanth {

struct FittedText {
  QFont font;
  QStringList lines;
};

// text holds its line breaks as '\n'. Lines that fit stay exactly as they are,
// trailing blanks included; a broken line loses the blanks at its breaks.
FittedText FitText(const QString &text, const QFont &font, const QSize &area);

} // namespace kordanth
