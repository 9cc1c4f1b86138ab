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
    : QObject(parent), svgPath_(std::move(svgPath)) {}

MapRender::~MapRender() { drawing_.waitForFinished(); }

void MapRender::Request(const QSize &pixels) {
  wanted_ = pixels;
  if (!busy_)
    Start();
}

// The drawing comes back to this thread as a queued call, which is dropped
// if this object has gone; the image travels alone, so that whoever takes
// it last owns its pixels.
void MapRender::Start() {
  busy_ = true;
  drawing_ = QtConcurrent::run([this, path = svgPath_, pixels = wanted_] {
    QImage map = DrawMap(path, pixels);
    QMetaObject::invokeMethod(
        this, [this, map = std::move(map)]() mutable { Finished(std::move(map)); },
        Qt::QueuedConnection);
  });
}

void MapRender::Finished(QImage map) {
  busy_ = false;
  if (!map.isNull() && map.size() != wanted_) {
    Start();
    return;
  }
  map_ = std::move(map);
  emit drawn();
}

} // namespace kordanth
