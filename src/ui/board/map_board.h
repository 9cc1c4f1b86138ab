// The play surface: the world map, designed at 912 x 585 logical pixels and
// drawn at a scale of that (kept by the main window), from its SVG (or,
// failing that, its PNG), centred on a pure blue ground; the spare room
// beside or above it continues the map's sea. The labels of the main window
// are its children, placed and lettered at the same scale. Over the map it
// draws each country's land tint, the mark of the selected country and the
// outline of the country the mouse points at, from the region grid
// map_regions.txt beside the picture; the outlines keep clear of the
// labels' texts.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "ui/board/land_layer.h"
#include "ui/board/map_render.h"
#include "ui/widgets/scaled_children.h"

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

  // The board's size over its designed one; the map and every child follow it.
  void SetScale(qreal scale);
  qreal scale() const { return scale_; }
  // Where the map lies on the board.
  QRect MapRect() const;
  // The size in pixels of the map picture as last drawn.
  QSize mapPixels() const { return picture_.size(); }
  // The rectangle a child was designed at, in the map's own coordinates.
  QRect Designed(const QWidget &child) const { return children_.Designed(child); }

  // The country whose land lies under a point of the board, or -1 (sea, or
  // no region grid).
  int CountryAt(const QPoint &point) const;
  // The rectangle of the board holding the country's land.
  QRect CountryBounds(int country) const;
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
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  QPoint MapOrigin() const;
  QRect OnBoard(const QRect &onMap) const;
  QSize PixelsShown() const;
  void RenderMap();
  void MapDrawn();
  void RepaintMarkOf(int country);
  QRegion LabelTexts() const;

  QString svgPath_;
  QString pngPath_;
  QPixmap picture_;              // the map as last drawn, stretched until drawn anew
  QColor sea_;                   // of the room the map leaves
  QTimer render_;                // draws the map anew once the size has settled
  MapRender *drawing_ = nullptr; // none without a vector map
  LandLayer land_;
  ScaledChildren children_;
  qreal scale_ = 1.0;
  int highlighted_ = -1;
  int selected_ = -1;
};

} // namespace kordanth
