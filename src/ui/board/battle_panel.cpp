/*
 * Paints the last dice throw as a row of dice on the board, with the outcome words wrapped beneath
 * it. Show stores the throw and the words and repaints at once. Painting scales the board's
 * designed rectangle for this panel to the panel's current size, so every coordinate below is in
 * designed units.
 */
#include "ui/board/battle_panel.h"

#include "ui/board/dice_painting.h"
#include "ui/board/map_board.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/ui_fonts.h"

namespace kordanth {

namespace {

constexpr int kDieSide = 18;
constexpr double kWordsPoints = 8.25;

} // namespace

BattlePanel::BattlePanel(MapBoard *board) : QWidget(board), board_(*board) {
  setObjectName(QStringLiteral("BattlePanel"));
  setGeometry(296, 540, 240, 44);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  show();
}

void BattlePanel::Show(const DiceThrow &dice, const std::string &words) {
  dice_ = dice;
  words_ = ToDisplayText(words);
  setToolTip(words_);
  repaint();
}

void BattlePanel::paintEvent(QPaintEvent * /*event*/) {
  QPainter painter(this);
  // Drawn at its designed size, as large as the board shows it.
  const QRect designed = board_.Designed(*this);
  painter.scale(static_cast<qreal>(width()) / designed.width(),
                static_cast<qreal>(height()) / designed.height());
  PaintDiceThrow(painter, QPointF(1, 1), kDieSide, dice_);
  painter.setFont(SansFont(kWordsPoints));
  painter.setPen(Qt::white);
  // The words start three designed pixels below the die row and fill the remaining height.
  const QRect text(0, kDieSide + 3, designed.width(), designed.height() - kDieSide - 3);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words_);
}

} // namespace kordanth
