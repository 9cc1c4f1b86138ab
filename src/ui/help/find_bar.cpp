/*
 * Lays a find line, up and down arrows, a result label and Close in one row under a QTextBrowser
 * that it only refers to. Find searches from the browser's own cursor, so each find goes on from
 * the last match. After a miss it tries once more from the page's other end, and puts the cursor
 * back if that fails too. The label says something only after a miss and clears as soon as the
 * text changes.
 */
#include "ui/help/find_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>

namespace kordanth {

FindBar::FindBar(QTextBrowser &page, QWidget *parent)
    : QWidget(parent), page_(page), line_(new QLineEdit(this)), result_(new QLabel(this)) {
  line_->setPlaceholderText(tr("Find in page"));
  line_->setClearButtonEnabled(true);
  auto *previous = new QToolButton(this);
  previous->setArrowType(Qt::UpArrow);
  previous->setToolTip(tr("Previous (Shift+F3)"));
  auto *next = new QToolButton(this);
  next->setArrowType(Qt::DownArrow);
  next->setToolTip(tr("Next (F3)"));
  auto *close = new QToolButton(this);
  close->setText(tr("Close"));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(line_, 1);
  row->addWidget(previous);
  row->addWidget(next);
  row->addWidget(result_, 1);
  row->addWidget(close);
  connect(line_, &QLineEdit::returnPressed, this, &FindBar::FindNext);
  // A stale "not on this page" goes as soon as the word changes.
  connect(line_, &QLineEdit::textChanged, result_, &QLabel::clear);
  connect(next, &QToolButton::clicked, this, &FindBar::FindNext);
  connect(previous, &QToolButton::clicked, this, &FindBar::FindPrevious);
  connect(close, &QToolButton::clicked, this, &QWidget::hide);
  // Escape hides the bar only while the focus is in the bar or its children.
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  hide();
}

void FindBar::Open() {
  show();
  line_->setFocus(Qt::ShortcutFocusReason);
  // All selected, so typing replaces the last word.
  line_->selectAll();
}

void FindBar::FindNext() { Find(false); }

void FindBar::FindPrevious() { Find(true); }

void FindBar::Find(bool backwards) {
  const QString word = line_->text();
  // An empty word searches nothing and brings the line up to type in.
  if (word.isEmpty()) {
    Open();
    return;
  }
  const QTextDocument::FindFlags flags =
      backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = page_.find(word, flags);
  if (!found) {
    // Round the page: from its other end.
    const QTextCursor kept = page_.textCursor();
    // Searching backwards goes round from the end; searching forwards goes round from the start.
    page_.moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
    found = page_.find(word, flags);
    if (!found)
      page_.setTextCursor(kept);
  }
  result_->setText(found ? QString() : tr("\"%1\" is not on this page").arg(word));
}

} // namespace kordanth
