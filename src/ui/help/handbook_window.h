// The handbook: one window beside the game, never modal, with the contents
// list on the left and the page on the right; links between pages, Back and
// Forward, and a find line (Ctrl+F).
#pragma once

#include <QWidget>

#include <vector>

#include "ui/help/handbook_pages.h"

class QListWidget;
class QToolButton;

namespace kordanth {

class FindBar;
class HandbookBrowser;

class HandbookWindow : public QWidget {
  Q_OBJECT
public:
  // dataFolder holds the map its pictures are drawn with.
  explicit HandbookWindow(const QString &dataFolder, QWidget *parent = nullptr);

  QListWidget *contents() const { return contents_; }
  HandbookBrowser *page() const { return page_; }
  FindBar *findBar() const { return find_; }

private:
  void ShowContentsRow(int row);
  void MarkPageInContents(const QUrl &url);

  std::vector<HandbookPage> pages_;
  QListWidget *contents_;
  HandbookBrowser *page_;
  FindBar *find_;
};

} // namespace kordanth
