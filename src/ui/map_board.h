// The play surface: the world map drawn at 912 x 585 logical pixels from its
// SVG (or, failing that, its PNG) on a pure blue ground. The labels of the
// main window are its children.
#pragma once

#include <QPixmap>
#include <QWidget>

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

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  const QPixmap &MapAtRatio(qreal ratio);

  QString svgPath_;
  QPixmap picture_; // the map as drawn at the last device pixel ratio
};

} // namespace kordanth
