// Conversions between the engine's texts and colours and Qt's.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>

namespace kordanth {

// UTF-8 to QString, each lone carriage return (the engine's line break) made a line feed.
QString ToDisplayText(const std::string &text);

// A colour stored as 0x00BBGGRR.
QColor ToQColor(std::uint32_t bgr);

} // namespace kordanth
