/*
 * Filters presses and releases on the country labels and on the board. A press on a label may open
 * the information popup and is always kept from the label. A release on a label hides the popup
 * and goes to releases_.onCountry. A release on the bare board goes to onMap. The engine
 * constructor builds both releases from CountryMouseUp and BackgroundClick, each guarded by
 * turnWaits and followed by afterAction.
 */
#include "ui/input/map_mouse.h"

#include <QMouseEvent>

#include "play/human_turn.h"
#include "play/round_loop.h"
#include "ui/board/info_popup.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/widgets/outlined_label.h"

namespace kordanth {

namespace {

// Every button other than left or right, extra side buttons included, counts as the middle one.
MouseButton ToMouseButton(Qt::MouseButton button) {
  switch (button) {
  case Qt::LeftButton:
    return MouseButton::Left;
  case Qt::RightButton:
    return MouseButton::Right;
  default:
    return MouseButton::Middle;
  }
}

// The map acts only while a turn this window plays waits.
MapReleases EngineReleases(Context &ctx, const std::function<void()> &afterAction,
                           const std::function<bool()> &turnWaits) {
  // ctx is held by reference and must outlive the releases; afterAction and turnWaits are copied
  // into each closure. Nothing, afterAction included, runs while no turn waits.
  return {[&ctx, afterAction, turnWaits](int country, MouseButton button) {
            if (!turnWaits())
              return;
            CountryMouseUp(ctx, country, button);
            afterAction();
          },
          [&ctx, afterAction, turnWaits] {
            if (!turnWaits())
              return;
            BackgroundClick(ctx);
            afterAction();
          }};
}

} // namespace

MapMouse::MapMouse(MainWindow &window, Context &ctx, std::function<void()> afterAction,
                   std::function<bool()> turnWaits)
    : MapMouse(window, ctx.game, EngineReleases(ctx, afterAction, turnWaits)) {}

MapMouse::MapMouse(MainWindow &window, const Game &game, MapReleases releases)
    : window_(window), game_(game), releases_(std::move(releases)), popup_(new InfoPopup(&window)) {
  for (int c = 0; c < kCountries; ++c)
    window.country(c)->installEventFilter(this);
  window.board()->installEventFilter(this);
}

int MapMouse::CountryOf(QObject *watched) const {
  for (int c = 0; c < kCountries; ++c) {
    if (window_.country(c) == watched)
      return c;
  }
  return -1;
}

bool MapMouse::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
    return false;
  auto *mouse = static_cast<QMouseEvent *>(event);
  const MouseButton button = ToMouseButton(mouse->button());
  const bool release = event->type() == QEvent::MouseButtonRelease;

  if (watched == window_.board()) {
    // A release that a label passed on is not one on the bare map.
    if (release && window_.board()->childAt(mouse->position().toPoint()) == nullptr)
      releases_.onMap();
    // Board events are never consumed, so filters installed after this one still see them.
    return false;
  }
  const int country = CountryOf(watched);
  if (country < 0)
    return false;
  if (!release) {
    // PopupOnPress decides by the game and the button. Returning true either way keeps the press
    // from the label.
    if (PopupOnPress(game_, button))
      popup_->ShowFor(game_, country, &window_, window_.country(country), window_.board()->scale());
    return true;
  }
  // Hidden before the release acts, whichever button it is and whether or not a popup was shown.
  popup_->hide();
  releases_.onCountry(country, button);
  return true;
}

} // namespace kordanth
