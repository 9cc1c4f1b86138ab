/*
 * Joins the land mouse to the board and the status line. Each country the mouse reports is
 * outlined on the board, and its aimed-attack odds are written to the status line. GameChanged
 * repeats this for the country still pointed at.
 */
#include "ui/input/map_guide.h"

#include "play/aimed_attack.h"
#include "ui/board/main_window.h"
#include "ui/board/map_board.h"
#include "ui/board/status_line.h"
#include "ui/input/land_mouse.h"

namespace kordanth {

MapGuide::MapGuide(MainWindow &window, const Game &game)
    : QObject(&window), board_(window.board()), game_(game), line_(new StatusLine(&window)),
      mouse_(new LandMouse(window, this)) {
  window.setStatusBar(line_);
  connect(mouse_, &LandMouse::pointedAt, this, &MapGuide::ShowPointed);
}

// The mouse has not moved, so no report comes; the last pointed country is shown again.
void MapGuide::GameChanged() { ShowPointed(mouse_->pointed()); }

void MapGuide::ShowPointed(int country) {
  board_->SetHighlighted(country);
  line_->SetOdds(AimedAttackText(game_, country));
}

} // namespace kordanth
