/*
 * Lays a tick box and three tool buttons in one row at a given rectangle of the board, and none of
 * them takes focus. Whenever the row's size or font changes, FitRow sets its font on each child.
 * It then shrinks that font in half-point steps until the layout's minimum width fits the row or
 * the next step would fall below 6 points. ShowStep enables Back and Next from the step's
 * position.
 */
#include "ui/guide/guide_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace kordanth {

namespace {

// The floor: below this the row stops shrinking and may overflow.
constexpr double kSmallestPoints = 6.0;
constexpr double kShrinkStep = 0.5;

QToolButton *Button(const QString &text, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setText(text);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

} // namespace

GuideControls::GuideControls(QWidget *board, const QRect &place)
    : QWidget(board), dontShowAgain_(new QCheckBox(tr("Don't show again"), this)),
      back_(Button(tr("Back"), this)), next_(Button(tr("Next"), this)),
      close_(Button(tr("Close"), this)) {
  setObjectName(QStringLiteral("GuideControls"));
  // Built at its designed place: the board scales it from there.
  setGeometry(place);
  dontShowAgain_->setFocusPolicy(Qt::NoFocus);
  // Light on the guide's dark card.
  QPalette light = dontShowAgain_->palette();
  // White words, so they read on the card's dark ground.
  light.setColor(QPalette::WindowText, Qt::white);
  dontShowAgain_->setPalette(light);
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(dontShowAgain_);
  row->addStretch();
  row->addWidget(back_);
  row->addWidget(next_);
  row->addWidget(close_);
  // Stays hidden until the guide's Show.
  hide();
}

void GuideControls::ShowStep(int step, int steps) {
  back_->setEnabled(step > 0);
  // With 6 steps, step 5 gives 6 < 6, so Next is off on the last step.
  next_->setEnabled(step + 1 < steps);
}

void GuideControls::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    FitRow();
}

void GuideControls::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  FitRow();
}

// From the row's own font, which the board scales, down until the row fits.
void GuideControls::FitRow() {
  // Starts again from the row's own font each time, so a wider row lets the words grow back.
  QFont shown = font();
  for (;;) {
    for (QWidget *word : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      word->setFont(shown);
    const double points = shown.pointSizeF();
    // From 9 points it tries 9, 8.5 … 6; at 6, 6 − 0.5 < 6, so it stops there.
    if (layout()->minimumSize().width() <= width() || points - kShrinkStep < kSmallestPoints)
      return;
    shown.setPointSizeF(points - kShrinkStep);
  }
}

} // namespace kordanth
