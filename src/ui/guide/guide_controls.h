// The buttons of the first-game guide and its "Don't show again" box, in one
// row on the guide's card. None of them takes the keyboard, which stays with
// the board and the window's keys. Their words shrink when a language needs
// more room than the row has, so that every word shows.
#pragma once

#include <QWidget>

class QCheckBox;
class QToolButton;

namespace kordanth {

class GuideControls : public QWidget {
  Q_OBJECT
public:
  // place: in the board's designed coordinates.
  GuideControls(QWidget *board, const QRect &place);

  QCheckBox *dontShowAgain() const { return dontShowAgain_; }
  QToolButton *backButton() const { return back_; }
  QToolButton *nextButton() const { return next_; }
  QToolButton *closeButton() const { return close_; }

  // Back and Next as far as the steps go.
  void ShowStep(int step, int steps);

protected:
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void FitRow();

  QCheckBox *dontShowAgain_;
  QToolButton *back_;
  QToolButton *next_;
  QToolButton *close_;
};

} // namespace kordanth
