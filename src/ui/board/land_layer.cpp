/*
 * Keeps country overlays over the region grid. Each country's bounding box is computed once here
 * and limits every later scan. SetTint writes premultiplied pixels into one map-sized image, so
 * PaintTints draws all tints in one call. Outlines are traced on first use and cached. Bounds,
 * Tint, SetTint and the paint calls treat out-of-range numbers such as -1 as no country.
 */
#include "ui/board/land_layer.h"

#include <QPainter>
#include <QRegion>

#include <vector>

namespace kordanth {

namespace {

// How strongly a tint covers the land: the map's coasts and borders stay visible.
constexpr int kTintAlpha = 100;
// The selected country's land is lit so that it stands out at a glance.
const QColor kSelectedLight(255, 255, 255, 110);

bool IsCountry(int country) { return country >= 0 && country < kCountries; }

} // namespace

LandLayer::LandLayer(RegionGrid grid) : grid_(std::move(grid)) {
  for (int y = 0; y < grid_.height; ++y) {
    for (int x = 0; x < grid_.width; ++x) {
      const int c = grid_.At(x, y);
      // Grid values that are not a country are skipped.
      if (IsCountry(c))
        bounds_[static_cast<std::size_t>(c)] |= QRect(x, y, 1, 1);
    }
  }
  tinted_ = QImage(grid_.width, grid_.height, QImage::Format_ARGB32_Premultiplied);
  tinted_.fill(Qt::transparent);
}

QRect LandLayer::Bounds(int country) const {
  return IsCountry(country) ? bounds_[static_cast<std::size_t>(country)] : QRect();
}

QColor LandLayer::Tint(int country) const {
  return IsCountry(country) ? tints_[static_cast<std::size_t>(country)] : QColor();
}

bool LandLayer::SetTint(int country, const QColor &colour) {
  if (!IsCountry(country) || tints_[static_cast<std::size_t>(country)] == colour)
    return false;
  QColor &tint = tints_[static_cast<std::size_t>(country)];
  // Counts valid tints: +1 when a country gains one, -1 when it loses it, 0 when one colour
  // replaces another.
  tintCount_ += (colour.isValid() ? 1 : 0) - (tint.isValid() ? 1 : 0);
  tint = colour;
  QColor shown = colour;
  shown.setAlpha(kTintAlpha);
  // Clearing writes 0, a transparent pixel; only this country's pixels inside the box change, so
  // neighbours in the box keep theirs.
  const QRgb pixel = colour.isValid() ? qPremultiply(shown.rgba()) : 0;
  const QRect box = Bounds(country);
  for (int y = box.top(); y <= box.bottom(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(tinted_.scanLine(y));
    for (int x = box.left(); x <= box.right(); ++x) {
      if (grid_.At(x, y) == country)
        line[x] = pixel;
    }
  }
  return true;
}

// The country's pixels row by row as one region, traced into a path.
const QPainterPath &LandLayer::Outline(int country) const {
  // The grid is set only on construction, so a cached path stays valid.
  std::optional<QPainterPath> &outline = outlines_[static_cast<std::size_t>(country)];
  if (outline)
    return *outline;
  std::vector<QRect> runs;
  const QRect box = Bounds(country);
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (grid_.At(x, y) != country)
        continue;
      const int start = x;
      // Extends the run over same-country pixels: a row 0 1 1 1 0 gives one rectangle at x 1,
      // width 3.
      while (x + 1 <= box.right() && grid_.At(x + 1, y) == country)
        ++x;
      runs.emplace_back(start, y, x - start + 1, 1);
    }
  }
  QRegion land;
  land.setRects(runs.data(), static_cast<int>(runs.size()));
  QPainterPath path;
  path.addRegion(land);
  // Simplifying merges the stacked row rectangles into one outline without inner edges.
  outline = path.simplified();
  return *outline;
}

void LandLayer::PaintTints(QPainter &painter) const {
  if (tintCount_ > 0)
    painter.drawImage(QPoint(0, 0), tinted_);
}

bool LandLayer::HasLand(int country) const {
  return IsCountry(country) && !Bounds(country).isEmpty();
}

// A dark edge under a light line, so that it shows on every tone of land.
void LandLayer::DrawOutline(QPainter &painter, int country, const QColor &colour) const {
  painter.setBrush(Qt::NoBrush);
  // The 4-wide dark stroke shows one pixel on each side of the 2-wide coloured line.
  painter.setPen(QPen(QColor(0, 0, 0, 160), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(Outline(country));
  painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(Outline(country));
}

void LandLayer::PaintSelectedLand(QPainter &painter, int selected) const {
  if (!HasLand(selected))
    return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(Outline(selected), kSelectedLight);
  painter.restore();
}

void LandLayer::PaintOutlines(QPainter &painter, int highlighted, int selected) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The highlighted outline is drawn last, so it lies on top where the two meet.
  if (HasLand(selected))
    DrawOutline(painter, selected, Qt::white);
  if (HasLand(highlighted))
    DrawOutline(painter, highlighted, QColor(255, 236, 120));
  painter.restore();
}

} // namespace kordanth
