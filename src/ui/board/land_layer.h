// What the board draws over the map picture country by country, from the
// region grid of data/map_regions.txt: each country's land tinted with a
// colour of its own, the selected country lit and outlined, and the outline
// of one highlighted country. Without a
// grid it draws nothing and finds no country anywhere.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>

#include <array>
#include <optional>

#include "model/game_state.h"
#include "model/map_regions.h"

class QPainter;

namespace kordanth {

class LandLayer {
public:
  LandLayer() = default;
  explicit LandLayer(RegionGrid grid);

  // The country whose land holds the map point, or -1.
  int CountryAt(const QPoint &point) const { return grid_.At(point.x(), point.y()); }
  // The smallest rectangle holding the country's land; empty without a grid.
  QRect Bounds(int country) const;

  // Tints the country's land, or clears it with an invalid colour. Returns
  // whether anything changed.
  bool SetTint(int country, const QColor &colour);
  QColor Tint(int country) const;

  // Draws the tints.
  void PaintTints(QPainter &painter) const;
  // Lights the selected country's land; -1 lights nothing.
  void PaintSelectedLand(QPainter &painter, int selected) const;
  // Outlines the selected country, then the highlighted one; -1 outlines nothing.
  void PaintOutlines(QPainter &painter, int highlighted, int selected) const;

private:
  const QPainterPath &Outline(int country) const;
  bool HasLand(int country) const;
  void DrawOutline(QPainter &painter, int country, const QColor &colour) const;

  RegionGrid grid_;
  std::array<QRect, kCountries> bounds_{};
  std::array<QColor, kCountries> tints_{};
  QImage tinted_; // the tints at map size, transparent elsewhere
  int tintCount_ = 0;
  mutable std::array<std::optional<QPainterPath>, kCountries> outlines_{};
};

} // namespace kordanth
