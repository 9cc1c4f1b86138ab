// The first-game guide: a few steps over the board (guide_steps.h) that
// point at what they explain, walked with Next and Back. It never holds the
// game up: it is no dialog, takes no keyboard focus, and only its buttons and
// its box take clicks, in a corner of the board where no country lies.
#pragma once

#include <QObject>

#include "model/game_state.h"
#include "ui/guide/guide_marks.h"

namespace kordanth {

class GuideControls;
class GuideOverlay;
class MainWindow;

class FirstGameGuide : public QObject {
  Q_OBJECT
public:
  // Made hidden, over the window's board.
  FirstGameGuide(MainWindow &window, const Game &game);

  // From the first step.
  void Show();
  void Close();
  bool shown() const;
  // The step shown, from 0.
  int step() const;
  GuideMarks marks() const;
  QStringList shownText() const;
  // Whether "Don't show again" is ticked.
  bool dontShowAgain() const;
  void SetDontShowAgain(bool ticked);
  GuideControls &controls() const { return *controls_; }
  // The game changed: the marks follow it.
  void Refresh();

signals:
  // By its Close button.
  void closed(bool dontShowAgain);

private:
  void GoTo(int step);

  GuideOverlay *overlay_;   // the board's
  GuideControls *controls_; // the board's
};

} // namespace kordanth
