// The vector map drawn at a size of pixels on a worker thread, so that the
// window goes on answering while a large map is drawn (most of a second at
// twice the designed size). The newest size asked for wins: a drawing that
// finishes at a size no longer wanted is followed by one at the wanted size.
#pragma once

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <utility>

namespace kordanth {

class MapRender : public QObject {
  Q_OBJECT
public:
  explicit MapRender(QString svgPath, QObject *parent = nullptr);
  // Waits for a drawing under way, which uses nothing of the window's.
  ~MapRender() override;

  void Request(const QSize &pixels);
  // The map drawn at the size last asked for, once `drawn` has said so; a
  // null image when the picture cannot be read. It is handed over, not
  // shared, so that a pixmap can take its pixels without a copy.
  QImage TakeMap() { return std::exchange(map_, QImage()); }

signals:
  void drawn();

private:
  void Start();
  void Finished(QImage map);

  QString svgPath_;
  QSize wanted_;
  QImage map_;
  QFuture<void> drawing_;
  bool busy_ = false;
};

} // namespace kordanth
