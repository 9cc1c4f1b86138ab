/*
 * Builds the window's fonts at a given point size: a preferred family, a fallback, and a style
 * hint that lets Qt pick another family when neither is installed.
 */
#include "ui/widgets/ui_fonts.h"

#include <QStringList>

namespace kordanth {

QFont SansFont(double points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont FixedFont(double points) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

} // namespace kordanth
