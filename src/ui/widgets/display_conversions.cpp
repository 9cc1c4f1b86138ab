/*
 * Turns the engine's strings and packed colours into Qt's types.
 */
#include "ui/widgets/display_conversions.h"

namespace kordanth {

QString ToDisplayText(const std::string &text) {
  QString shown = QString::fromStdString(text);
  // Pairs are replaced first, so "\r\n" becomes one line break, not two.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QColor ToQColor(std::uint32_t bgr) {
  // Red sits in the low byte: 0x00332211 gives red 0x11, green 0x22, blue 0x33.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace kordanth
