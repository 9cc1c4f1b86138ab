/*
 * Builds and places the country information popup, which holds a single outlined label. ShowFor
 * sets the label's text to the owner's seat colour and picks the ground through PopupGround. It
 * then scales the font and fills in the country's text. Finally it sizes the popup to the label
 * and moves it to lie within the screen's available area.
 */
#include "ui/board/info_popup.h"

#include <QScreen>

#include "play/human_turn.h"
#include "ui/widgets/display_conversions.h"
#include "ui/widgets/outlined_label.h"
#include "ui/widgets/scaled_children.h"
#include "ui/widgets/seat_colours.h"
#include "ui/widgets/text_contrast.h"
#include "ui/widgets/window_placement.h"

namespace kordanth {

namespace {

// Red needs a ground darker than 0.0084 in luminance to reach 4.5:1 and black
// one lighter than 0.175, so no one ground serves every seat colour.
const QColor kDarkGround(16, 16, 24);
const QColor kLightGround(240, 240, 232);

} // namespace

QColor PopupGround(const QColor &text) {
  // Picks whichever ground gives the higher ratio; a tie goes to the dark one.
  return ContrastRatio(text, kDarkGround) >= ContrastRatio(text, kLightGround) ? kDarkGround
                                                                               : kLightGround;
}

InfoPopup::InfoPopup(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  // With these window flags, showing the popup leaves the main window active, so it keeps the
  // keyboard.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName(QStringLiteral("Form2"));
  generalLabel_ = new OutlinedLabel(this);
  generalLabel_->setText(QStringLiteral("Label1"));
  generalLabel_->setObjectName(QStringLiteral("GeneralLabel"));
  generalLabel_->setAlignment(Qt::AlignCenter);
  generalLabel_->setFramed(true);
  // Room for the outline inside the border.
  generalLabel_->setMargin(1);
  generalLabel_->setAutoFillBackground(true);
}

void InfoPopup::ShowFor(const Game &game, int country, const QWidget *window, const QWidget *label,
                        qreal scale) {
  const int owner = game.Countries[static_cast<std::size_t>(country)].Owner;
  const QColor text = SeatColour(game, owner);
  QPalette colours = generalLabel_->palette();
  colours.setColor(QPalette::Window, PopupGround(text));
  generalLabel_->setPalette(colours);
  generalLabel_->setTextColor(text);
  generalLabel_->setFont(ScaledFont(font(), scale));
  generalLabel_->setText(ToDisplayText(PopupText(game, country)));
  // The label is sized to its text first, because the popup's size and its placement both follow
  // from it.
  generalLabel_->adjustSize();
  generalLabel_->move(0, 0);
  resize(generalLabel_->size());
  const QRect place(window->frameGeometry().topLeft() + label->pos(), size());
  move(FrameInside(place, window->screen()->availableGeometry()).topLeft());
  show();
}

} // namespace kordanth
