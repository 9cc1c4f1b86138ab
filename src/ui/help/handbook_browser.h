// The handbook's page view: Markdown pages from the resources, the pictures
// under images/ drawn by the program when a page first shows them, links to
// the web handed to the desktop's browser, and each heading an anchor named
// as GitHub names it, so that a link such as battle.md#conquest works in both.
#pragma once

#include <QHash>
#include <QImage>
#include <QTextBrowser>

namespace kordanth {

class HandbookBrowser : public QTextBrowser {
  Q_OBJECT
public:
  // dataFolder holds the map the pictures are drawn with.
  explicit HandbookBrowser(QString dataFolder, QWidget *parent = nullptr);

protected:
  QVariant loadResource(int type, const QUrl &name) override;
  void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
  QString dataFolder_;
  QHash<QString, QImage> pictures_; // drawn once, by file name
};

} // namespace kordanth
