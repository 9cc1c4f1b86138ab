#include "ui/board/map_render.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>

namespace kordanth {

namespace {

// Runs on the worker thread: everything it touches is its own.
QImage DrawMap(const QString &svgPath, const QSize &pixels) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid())
    return {};
  QImage map(pixels, QImage::Format_ARGB32_Premultiplied);
  map.fill(Qt::transparent);
  QPainter painter(&map);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
  return map;
}

} // namespace

MapRender::MapRender(QString svgPath, QObject *parent)
    : QObject(parent), svgPath_(std::move(svgPath)) {
  connect(&drawing_, &QFutureWatcher<QImage>::finished, this, &MapRender::Finished);
}

MapRender::~MapRender() { drawing_.waitForFinished(); }

void MapRender::Request(const QSize &pixels) {
  wanted_ = pixels;
  if (!drawing_.isRunning())
    Start();
}

void MapRender::Start() { drawing_.setFuture(QtConcurrent::run(DrawMap, svgPath_, wanted_)); }

void MapRender::Finished() {
  const QImage map = drawing_.result();
  if (!map.isNull() && map.size() != wanted_) {
    Start();
    return;
  }
  emit drawn(map);
}

} // namespace kordanth
