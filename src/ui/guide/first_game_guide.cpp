/*
 * Ties a GuideOverlay, which paints the step's card and marks over the board, to a GuideControls
 * row whose Back, Next and Close buttons drive it. The step number lives only in the overlay. GoTo
 * checks the range and then tells both parts, so the counter and the enabled buttons always agree.
 * Close only hides them, and the closed signal carries the tick box's state.
 */
#include "ui/guide/first_game_guide.h"

#include <QCheckBox>
#include <QToolButton>

#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/guide/guide_controls.h"
#include "ui/guide/guide_overlay.h"

namespace kordanth {

FirstGameGuide::FirstGameGuide(MainWindow &window, const Game &game)
    : QObject(&window), overlay_(new GuideOverlay(window, game)),
      controls_(new GuideControls(window.board(), kGuideControls)) {
  // Back at step 0 asks for -1, which GoTo drops.
  connect(controls_->backButton(), &QToolButton::clicked, this, [this] { GoTo(step() - 1); });
  connect(controls_->nextButton(), &QToolButton::clicked, this, [this] { GoTo(step() + 1); });
  connect(controls_->closeButton(), &QToolButton::clicked, this, [this] {
    Close();
    // Sent after hiding, so whoever stores the choice sees the guide already closed.
    emit closed(dontShowAgain());
  });
}

void FirstGameGuide::Show() {
  // Each Show starts over at step 0, wherever the guide was left.
  GoTo(0);
  overlay_->show();
  // Raised after showing, so it stacks above the board's other children.
  overlay_->raise();
  controls_->show();
  controls_->raise();
}

void FirstGameGuide::Close() {
  overlay_->hide();
  controls_->hide();
}

bool FirstGameGuide::shown() const { return overlay_->isVisible(); }

int FirstGameGuide::step() const { return overlay_->step(); }

GuideMarks FirstGameGuide::marks() const { return overlay_->marks(); }

QStringList FirstGameGuide::shownText() const { return overlay_->shownText(); }

bool FirstGameGuide::dontShowAgain() const { return controls_->dontShowAgain()->isChecked(); }

void FirstGameGuide::SetDontShowAgain(bool ticked) {
  controls_->dontShowAgain()->setChecked(ticked);
}

void FirstGameGuide::Refresh() {
  // Repainting is enough, because paintEvent reads the marks from the game again each time.
  if (shown())
    overlay_->update();
}

void FirstGameGuide::GoTo(int step) {
  // Out of range is ignored: Next at step 5 of 6 asks for 6 and nothing happens.
  if (step < 0 || step >= kGuideSteps)
    return;
  overlay_->ShowStep(step);
  controls_->ShowStep(step, kGuideSteps);
}

} // namespace kordanth
