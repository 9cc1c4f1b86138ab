// A transparent label for text that stands on the map. The seat colours
// include white, yellow and black, which no single land or sea tone shows
// well, so the text gets a thin halo in a contrasting colour.
#pragma once

#include <QLabel>

#include <vector>

#include "ui/widgets/text_fit.h"

namespace kordanth {

class OutlinedLabel : public QLabel {
  Q_OBJECT
public:
  explicit OutlinedLabel(QWidget *parent = nullptr);

  void setTextColor(const QColor &color);
  QColor textColor() const;
  // A single-line border in the text's colour, for the selected country.
  void setFramed(bool framed);
  bool isFramed() const;
  // Off by default: the text is drawn as it is, lines too wide cut at the
  // sides. On: it is fitted to the label (text_fit.h), so every word shows.
  void setFitToLabel(bool fit);
  // The font and lines the label draws.
  FittedText shownText() const;
  // Where the label draws its text, halo included; empty without text.
  QRect textRect() const;
  // The size the text needs as drawn here, halo included: centred with its
  // trailing blanks, a line may be wider than the toolkit's own measure.
  QSize sizeHint() const override;

signals:
  // The left button was pressed and released over the label.
  void clicked();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  // The place of each line of shown within the label.
  std::vector<QRect> lineRects(const FittedText &shown) const;

  bool pressed_ = false;
  bool fitToLabel_ = false;
};

// Black behind light colours, white behind dark ones.
QColor HaloColor(const QColor &text);

} // namespace kordanth
