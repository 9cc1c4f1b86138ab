#include "ui/board/map_board.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "model/map_regions.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

MapBoard::MapBoard(const QString &dataFolder, QWidget *parent) : QWidget(parent) {
  setFixedSize(kBoardWidth, kBoardHeight);
  setAutoFillBackground(true);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, QColor(0, 0, 255));
  setPalette(colors);

  const QDir folder(dataFolder);
  const QString svg = folder.filePath(QStringLiteral("map.svg"));
  if (QFileInfo::exists(svg))
    svgPath_ = svg;
  picture_.load(folder.filePath(QStringLiteral("map.png")));
  RegionGrid grid;
  const QString regions = folder.filePath(QStringLiteral("map_regions.txt"));
  if (auto error = LoadRegionGrid(QFile::encodeName(regions).toStdString(), grid))
    qWarning("%s", error->c_str());
  else
    land_ = LandLayer(std::move(grid));
}

void MapBoard::SetLandColour(int country, const QColor &colour) {
  if (land_.SetTint(country, colour))
    repaint(land_.Bounds(country));
}

namespace {

// An outline's pen reaches a little beyond the land.
constexpr QMargins kPen(3, 3, 3, 3);

} // namespace

void MapBoard::SetHighlighted(int country) {
  if (country == highlighted_)
    return;
  update(land_.Bounds(highlighted_) + kPen);
  highlighted_ = country;
  update(land_.Bounds(highlighted_) + kPen);
}

void MapBoard::SetSelected(int country, bool selected) {
  const int now = selected ? country : (country == selected_ ? -1 : selected_);
  if (now == selected_)
    return;
  const int before = selected_;
  selected_ = now;
  RepaintMarkOf(before);
  RepaintMarkOf(selected_);
}

void MapBoard::RepaintMarkOf(int country) {
  const QRect around = land_.Bounds(country);
  if (!around.isEmpty())
    repaint(around + kPen);
}

// The outlines go round the labels' texts, which stay readable over them.
QRegion MapBoard::LabelTexts() const {
  QRegion texts;
  for (const OutlinedLabel *label : findChildren<OutlinedLabel *>(Qt::FindDirectChildrenOnly)) {
    if (label->isVisible())
      texts += label->textRect().translated(label->pos());
  }
  return texts;
}

// The PNG is the map at one device pixel per logical pixel and loads in a few
// milliseconds, where rendering the vector map takes most of a second; so the
// vector map is drawn only for denser screens, once per pixel ratio. The
// labels are transparent and repaint one by one during computer turns, each
// time drawing the map beneath them, which is why the result is kept.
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
  land_.PaintTints(painter);
  land_.PaintSelectedLand(painter, selected_);
  if (highlighted_ < 0 && selected_ < 0)
    return;
  painter.setClipRegion(event->region() - LabelTexts());
  land_.PaintOutlines(painter, highlighted_, selected_);
}

} // namespace kordanth
