/*
 * Builds the handbook window: the contents list and the page browser side by side in a splitter,
 * the Back and Forward buttons above them and the find bar below. Choosing a row loads that row's
 * page into the browser as Markdown. Each change of page, whether by the list, a link or the
 * history, marks the page's row in the list, with the list's signals blocked. The history buttons
 * are enabled and disabled as the browser reports history in their direction. Selecting the first
 * row last, once everything is connected, shows the first page.
 */
#include "ui/help/handbook_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/help/find_bar.h"
#include "ui/help/handbook_browser.h"

namespace kordanth {

namespace {

// The size the window opens at; the splitter's first sizes are also worked out from its width.
constexpr QSize kFirstSize(960, 680);

// The button starts disabled and stays so until the browser reports history in its direction; the
// standard key gives it the platform's Back or Forward shortcut.
QToolButton *HistoryButton(QWidget *parent, Qt::ArrowType arrow, const QString &tip,
                           QKeySequence::StandardKey key) {
  auto *button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setToolTip(tip);
  button->setShortcut(QKeySequence(key));
  button->setEnabled(false);
  return button;
}

} // namespace

HandbookWindow::HandbookWindow(const QString &dataFolder, QWidget *parent)
    : QWidget(parent, Qt::Window), pages_(HandbookContents()), contents_(new QListWidget),
      page_(new HandbookBrowser(dataFolder)), find_(new FindBar(*page_)) {
  setWindowTitle(tr("Kordanth Handbook"));
  for (const HandbookPage &entry : pages_)
    contents_->addItem(entry.title);
  // Every title whole, in any language.
  contents_->setMinimumWidth(contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() +
                             contents_->verticalScrollBar()->sizeHint().width());

  auto *back = HistoryButton(this, Qt::LeftArrow, tr("Back"), QKeySequence::Back);
  auto *forward = HistoryButton(this, Qt::RightArrow, tr("Forward"), QKeySequence::Forward);
  auto *history = new QHBoxLayout;
  history->addWidget(back);
  history->addWidget(forward);
  history->addStretch();

  auto *split = new QSplitter;
  split->addWidget(contents_);
  split->addWidget(page_);
  split->setStretchFactor(1, 1);
  // The list gets exactly its minimum width and the page the rest of the first width: a list
  // needing 200 pixels leaves 760 of the 960 to the page.
  split->setSizes({contents_->minimumWidth(), kFirstSize.width() - contents_->minimumWidth()});

  auto *column = new QVBoxLayout(this);
  column->addLayout(history);
  column->addWidget(split, 1);
  column->addWidget(find_);
  resize(kFirstSize);

  connect(back, &QToolButton::clicked, page_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, page_, &QTextBrowser::forward);
  connect(page_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
  connect(page_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
  // The browser reports every new source, from links and history as well as from the list, so the
  // list follows all of them.
  connect(page_, &QTextBrowser::sourceChanged, this, &HandbookWindow::MarkPageInContents);
  connect(contents_, &QListWidget::currentRowChanged, this, &HandbookWindow::ShowContentsRow);
  new QShortcut(QKeySequence::Find, this, find_, &FindBar::Open);
  new QShortcut(QKeySequence(Qt::Key_F3), this, find_, &FindBar::FindNext);
  new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this, find_, &FindBar::FindPrevious);

  // Done after the connections, so that this change of row can reach ShowContentsRow and load the
  // first page.
  contents_->setCurrentRow(0);
}

void HandbookWindow::ShowContentsRow(int row) {
  // A row of -1, which the list gives when no row is current, or one past the pages loads nothing.
  if (row >= 0 && static_cast<std::size_t>(row) < pages_.size())
    page_->setSource(pages_[static_cast<std::size_t>(row)].url, QTextDocument::MarkdownResource);
}

// The page shown, however it was reached, is the one marked in the list.
void HandbookWindow::MarkPageInContents(const QUrl &url) {
  // A link to an anchor carries a fragment, so "page.md#part" is stripped to "page.md" to match
  // the page's entry.
  const QUrl shown = url.adjusted(QUrl::RemoveFragment);
  for (std::size_t row = 0; row < pages_.size(); ++row) {
    if (pages_[row].url == shown) {
      // Blocked so that the change of row does not reach ShowContentsRow, which would set the
      // browser's source again. A page matching no entry leaves the list as it was.
      const QSignalBlocker quiet(contents_);
      contents_->setCurrentRow(static_cast<int>(row));
      return;
    }
  }
}

} // namespace kordanth
