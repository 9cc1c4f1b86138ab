#include "ui/board/map_board.h"

#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/map_regions.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

// How long the size must stay unchanged before the map is drawn anew; until
// then the last drawing is stretched, so that dragging a frame stays smooth.
constexpr int kRenderDelayMs = 150;

// The mean colour down a line just inside the map's left edge, which is open
// sea (the outermost pixels are partly transparent): the spare room beside
// or above the map continues it.
QColor EdgeSea(const QPixmap &map) {
  const QImage edge = map.copy(map.width() / 200 + 1, 0, 1, map.height()).toImage();
  qint64 red = 0, green = 0, blue = 0;
  for (int y = 0; y < edge.height(); ++y) {
    const QRgb pixel = edge.pixel(0, y);
    red += qRed(pixel);
    green += qGreen(pixel);
    blue += qBlue(pixel);
  }
  const qint64 count = std::max(1, edge.height());
  return QColor(static_cast<int>(red / count), static_cast<int>(green / count),
                static_cast<int>(blue / count));
}

} // namespace

MapBoard::MapBoard(const QString &dataFolder, QWidget *parent) : QWidget(parent) {
  setMinimumSize(kBoardWidth, kBoardHeight);
  resize(kBoardWidth, kBoardHeight);
  setAutoFillBackground(true);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, QColor(0, 0, 255));
  setPalette(colors);
  render_.setSingleShot(true);
  render_.setInterval(kRenderDelayMs);
  connect(&render_, &QTimer::timeout, this, &MapBoard::RenderMap);

  const QDir folder(dataFolder);
  const QString svg = folder.filePath(QStringLiteral("map.svg"));
  if (QFileInfo::exists(svg)) {
    svgPath_ = svg;
    drawing_ = new MapRender(svg, this);
    connect(drawing_, &MapRender::drawn, this, &MapBoard::MapDrawn);
  }
  pngPath_ = folder.filePath(QStringLiteral("map.png"));
  if (picture_.load(pngPath_))
    sea_ = EdgeSea(picture_);
  RegionGrid grid;
  const QString regions = folder.filePath(QStringLiteral("map_regions.txt"));
  if (auto error = LoadRegionGrid(QFile::encodeName(regions).toStdString(), grid))
    qWarning("%s", error->c_str());
  else
    land_ = LandLayer(std::move(grid));
}

void MapBoard::SetScale(qreal scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  children_.PlaceAll(*this, MapOrigin(), scale_);
  update();
}

// Centred: the spare room is sea on both sides.
QPoint MapBoard::MapOrigin() const {
  const QSizeF board = QSizeF(kBoardWidth, kBoardHeight) * scale_;
  return QPoint(static_cast<int>(std::max(0.0, (width() - board.width()) / 2)),
                static_cast<int>(std::max(0.0, (height() - board.height()) / 2)));
}

QRect MapBoard::MapRect() const {
  return ScaledRect(QRect(0, 0, kMapWidth, kMapHeight), MapOrigin(), scale_);
}

// Every board pixel that shows some of the map's rectangle.
QRect MapBoard::OnBoard(const QRect &onMap) const {
  if (onMap.isEmpty())
    return {};
  const QPoint origin = MapOrigin();
  const auto low = [this](int origin, int at) {
    return origin + static_cast<int>(std::floor(at * scale_));
  };
  const auto high = [this](int origin, int at) {
    return origin + static_cast<int>(std::ceil(at * scale_));
  };
  return QRect(
      QPoint(low(origin.x(), onMap.left()), low(origin.y(), onMap.top())),
      QPoint(high(origin.x(), onMap.right() + 1) - 1, high(origin.y(), onMap.bottom() + 1) - 1));
}

// The map point under the middle of the board pixel.
int MapBoard::CountryAt(const QPoint &point) const {
  const QPointF onMap = (QPointF(point - MapOrigin()) + QPointF(0.5, 0.5)) / scale_;
  return land_.CountryAt(
      QPoint(static_cast<int>(std::floor(onMap.x())), static_cast<int>(std::floor(onMap.y()))));
}

QRect MapBoard::CountryBounds(int country) const { return OnBoard(land_.Bounds(country)); }

bool MapBoard::event(QEvent *event) {
  // A child added later is placed at the scale shown.
  if (event->type() == QEvent::ChildPolished) {
    auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
    if (child != nullptr && !child->isWindow())
      children_.Place(*child, MapOrigin(), scale_);
  }
  return QWidget::event(event);
}

void MapBoard::resizeEvent(QResizeEvent *event) {
  children_.PlaceAll(*this, MapOrigin(), scale_);
  QWidget::resizeEvent(event);
}

void MapBoard::SetLandColour(int country, const QColor &colour) {
  if (land_.SetTint(country, colour))
    repaint(CountryBounds(country));
}

namespace {

// An outline's pen reaches a little beyond the land.
constexpr QMargins kPen(3, 3, 3, 3);

} // namespace

void MapBoard::SetHighlighted(int country) {
  if (country == highlighted_)
    return;
  update(OnBoard(land_.Bounds(highlighted_) + kPen));
  highlighted_ = country;
  update(OnBoard(land_.Bounds(highlighted_) + kPen));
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
    repaint(OnBoard(around + kPen));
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

QSize MapBoard::PixelsShown() const { return MapRect().size() * devicePixelRatioF(); }

// The PNG is the map at one device pixel per logical pixel and loads in a few
// milliseconds, where drawing the vector map takes most of a second; so the
// vector map is drawn only for other sizes and denser screens, on a worker
// thread, the last picture shown stretched meanwhile. The labels are
// transparent and repaint one by one during computer turns, each time
// drawing the map beneath them, which is why the result is kept.
void MapBoard::RenderMap() {
  const QSize pixels = PixelsShown();
  if (svgPath_.isEmpty() || picture_.size() == pixels)
    return;
  if (pixels == QSize(kMapWidth, kMapHeight) && picture_.load(pngPath_)) {
    sea_ = EdgeSea(picture_);
    update();
    return;
  }
  drawing_->Request(pixels);
}

void MapBoard::MapDrawn() {
  QImage map = drawing_->TakeMap();
  if (map.isNull()) {
    svgPath_.clear();
    return;
  }
  if (map.size() != PixelsShown())
    return;
  // The old picture goes first, so that two large ones are never held at once.
  picture_ = QPixmap();
  picture_ = QPixmap::fromImage(std::move(map));
  sea_ = EdgeSea(picture_);
  update();
}

void MapBoard::paintEvent(QPaintEvent *event) {
  if (picture_.size() != PixelsShown() && !svgPath_.isEmpty())
    render_.start();
  if (picture_.isNull())
    return;
  QPainter painter(this);
  painter.setClipRegion(event->region());
  for (const QRect &band : QRegion(rect()) - QRegion(MapRect()))
    painter.fillRect(band, sea_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRectF(MapRect()), picture_, QRectF(picture_.rect()));
  const auto onMap = [&] {
    painter.translate(MapOrigin());
    painter.scale(scale_, scale_);
  };
  onMap();
  land_.PaintTints(painter);
  land_.PaintSelectedLand(painter, selected_);
  if (highlighted_ < 0 && selected_ < 0)
    return;
  painter.resetTransform();
  painter.setClipRegion(event->region() - LabelTexts());
  onMap();
  land_.PaintOutlines(painter, highlighted_, selected_);
}

} // namespace kordanth
