#include "ui/map_board.h"

#include <QDir>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace kordanth {

MapBoard::MapBoard(const QString &dataFolder, QWidget *parent) : QWidget(parent) {
  setFixedSize(kBoardWidth, kBoardHeight);
  setAutoFillBackground(true);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, QColor(0, 0, 255));
  setPalette(colors);

  const QDir folder(dataFolder);
  if (QFileInfo::exists(folder.filePath(QStringLiteral("map.svg")))) {
    svgPath_ = folder.filePath(QStringLiteral("map.svg"));
  } else {
    picture_.load(folder.filePath(QStringLiteral("map.png")));
  }
}

// The labels are transparent and repaint one by one during computer turns,
// each time drawing the map beneath them, so the vector map is rendered once
// per pixel ratio and kept.
const QPixmap &MapBoard::MapAtRatio(qreal ratio) {
  if (svgPath_.isEmpty() || (!picture_.isNull() && picture_.devicePixelRatio() == ratio)) {
    return picture_;
  }
  QSvgRenderer renderer(svgPath_);
  if (!renderer.isValid()) {
    svgPath_.clear();
    return picture_;
  }
  QPixmap rendered(QSize(kMapWidth, kMapHeight) * ratio);
  rendered.setDevicePixelRatio(ratio);
  rendered.fill(Qt::transparent);
  QPainter painter(&rendered);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, kMapWidth, kMapHeight));
  painter.end();
  picture_ = rendered;
  return picture_;
}

void MapBoard::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  const QPixmap &map = MapAtRatio(devicePixelRatioF());
  if (map.isNull())
    return;
  painter.setClipRegion(event->region());
  painter.drawPixmap(QRectF(0, 0, kMapWidth, kMapHeight), map, QRectF(QPointF(0, 0), map.size()));
}

} // namespace kordanth
