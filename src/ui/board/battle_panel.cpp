#include "ui/board/battle_panel.h"

#include "ui/board/dice_painting.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/ui_fonts.h"

namespace kordanth {

namespace {

constexpr int kDieSide = 18;
constexpr double kWordsPoints = 8.25;

} // namespace

BattlePanel::BattlePanel(QWidget *board) : QWidget(board) {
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
  PaintDiceThrow(painter, QPointF(1, 1), kDieSide, dice_);
  painter.setFont(SansFont(kWordsPoints));
  painter.setPen(Qt::white);
  const QRect text(0, kDieSide + 3, width(), height() - kDieSide - 3);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words_);
}

} // namespace kordanth
