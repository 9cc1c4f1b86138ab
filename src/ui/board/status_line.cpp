#include "ui/board/status_line.h"

#include <QCoreApplication>
#include <QLabel>

#include "ui/widgets/display_conversions.h"
#include "ui/widgets/ui_fonts.h"

namespace kordanth {

namespace {

constexpr double kLinePoints = 9.0;

QLabel *LineLabel(const char *name, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setFont(SansFont(kLinePoints));
  return label;
}

} // namespace

StatusLine::StatusLine(QWidget *parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusLine"));
  setSizeGripEnabled(false);
  hint_ = LineLabel("Hint", this);
  odds_ = LineLabel("Odds", this);
  addWidget(hint_, 1);
  addPermanentWidget(odds_);
  thinking_ = LineLabel("Thinking", this);
  thinking_->setText(QCoreApplication::translate("StatusLine", "Thinking..."));
  addPermanentWidget(thinking_);
  thinking_->hide();
  // Tall enough for a line of text while both are empty.
  setMinimumHeight(hint_->sizeHint().height() + 6);
  designedHeight_ = sizeHint().height();
  setFixedHeight(designedHeight_);
}

// Whole pixels below the scaled height, so that the board above keeps room
// for the map at the same scale.
void StatusLine::SetScale(qreal scale) {
  for (QLabel *label : {hint_, odds_, thinking_})
    label->setFont(SansFont(kLinePoints * scale));
  setFixedHeight(static_cast<int>(designedHeight_ * scale));
}

void StatusLine::SetHint(const std::string &text) { hint_->setText(ToDisplayText(text)); }

void StatusLine::SetOdds(const std::string &text) { odds_->setText(ToDisplayText(text)); }

void StatusLine::SetThinking(bool thinking) { thinking_->setVisible(thinking); }

} // namespace kordanth
