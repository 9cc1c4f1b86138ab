// The play surface: the world map drawn at 912 x 585 logical pixels from its
// SVG (or, failing that, its PNG) on a pure blue ground. The labels of the
// main window are its children. Over the map it draws each country's land
// tint, the mark of the selected country and the outline of the country the
// mouse points at, from the region grid map_regions.txt beside the picture;
// the outlines keep clear of the labels' texts.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "ui/board/land_layer.h"

namespace kordanth {

inline constexpr int kBoardWidth = 912;
inline constexpr int kBoardHeight = 584;
inline constexpr int kMapWidth = 912;
inline constexpr int kMapHeight = 585;

class MapBoard : public QWidget {
  Q_OBJECT
public:
  // dataFolder holds map.svg or map.png; with neither the board stays blue.
  explicit MapBoard(const QString &dataFolder, QWidget *parent = nullptr);

  // The country whose land lies under a point of the board, or -1 (sea, or
  // no region grid).
  int CountryAt(const QPoint &point) const { return land_.CountryAt(point); }
  QRect CountryBounds(int country) const { return land_.Bounds(country); }
  // Tints the country's land, or clears its tint with an invalid colour; a
  // change shows at once.
  void SetLandColour(int country, const QColor &colour);
  QColor landColour(int country) const { return land_.Tint(country); }
  // The country drawn with its outline highlighted, or -1 for none.
  void SetHighlighted(int country);
  int highlighted() const { return highlighted_; }
  // The selected country's land is lit and outlined; the mark shows at once.
  void SetSelected(int country, bool selected);
  int selected() const { return selected_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  const QPixmap &MapAtRatio(qreal ratio);
  void RepaintMarkOf(int country);
  QRegion LabelTexts() const;

  QString svgPath_;
  QPixmap picture_; // the map as drawn at the last device pixel ratio
  LandLayer land_;
  int highlighted_ = -1;
  int selected_ = -1;
};

} // namespace kordanth
