// The line under the board: on the left the hint of the last refused click,
// on the right the odds of the attack the mouse points at. Each is one line
// of plain text; an empty text clears it. Beside the odds a mark shows while
// a computer seat thinks longer than a glance. It grows with the board.
#pragma once

#include <QStatusBar>

#include <string>

class QLabel;

namespace kordanth {

class StatusLine : public QStatusBar {
  Q_OBJECT
public:
  explicit StatusLine(QWidget *parent = nullptr);

  QLabel *hint() const { return hint_; }
  QLabel *odds() const { return odds_; }
  QLabel *thinkingMark() const { return thinking_; }

  void SetHint(const std::string &text);
  void SetOdds(const std::string &text);
  void SetThinking(bool thinking);

  // Its height at the scale of one.
  int designedHeight() const { return designedHeight_; }
  // Its fonts and height times scale.
  void SetScale(qreal scale);

private:
  int designedHeight_ = 0;
  QLabel *hint_ = nullptr;
  QLabel *odds_ = nullptr;
  QLabel *thinking_ = nullptr;
};

} // namespace kordanth
