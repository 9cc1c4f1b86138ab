// The vector map drawn at a size of pixels on a worker thread, so that the
// window goes on answering while a large map is drawn (most of a second at
// twice the designed size). The newest size asked for wins: a drawing that
// finishes at a size no longer wanted is followed by one at the wanted size.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

namespace kordanth {

class MapRender : public QObject {
  Q_OBJECT
public:
  explicit MapRender(QString svgPath, QObject *parent = nullptr);
  // Waits for a drawing under way, which uses nothing of the window's.
  ~MapRender() override;

  void Request(const QSize &pixels);

signals:
  // The map at the size last asked for; a null image when the picture
  // cannot be read.
  void drawn(const QImage &map);

private:
  void Start();
  void Finished();

  QString svgPath_;
  QSize wanted_;
  QFutureWatcher<QImage> drawing_;
};

} // namespace kordanth
