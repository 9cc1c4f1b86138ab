/*
 * Loads handbook pages in a QTextBrowser. It draws only image requests whose file sits in a folder
 * named images, and only once per file name. doSetSource lets the browser load the page, then
 * gives each heading an anchor from its text, then scrolls to the URL's fragment. The scroll has
 * to come last because the anchors exist only after naming.
 */
#include "ui/help/handbook_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

#include "ui/help/handbook_pictures.h"

namespace kordanth {

namespace {

// GitHub's anchor for a heading: lower case, spaces as dashes, no punctuation.
QString HeadingAnchor(const QString &heading) {
  QString anchor;
  // "Taking a Country!" gives "taking-a-country".
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber() || c == u'-' || c == u'_')
      anchor += c;
    else if (c == u' ')
      anchor += u'-';
  }
  return anchor;
}

void NameHeadings(QTextDocument &page) {
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    // Level 0 is a plain paragraph.
    if (block.blockFormat().headingLevel() == 0)
      continue;
    QTextCursor heading(block);
    // The anchor covers the heading's whole text.
    heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({HeadingAnchor(block.text())});
    heading.mergeCharFormat(anchor);
  }
}

} // namespace

HandbookBrowser::HandbookBrowser(QString dataFolder, QWidget *parent)
    : QTextBrowser(parent), dataFolder_(std::move(dataFolder)) {
  setOpenExternalLinks(true);
}

QVariant HandbookBrowser::loadResource(int type, const QUrl &name) {
  const QFileInfo file(name.path());
  if (type != QTextDocument::ImageResource || file.dir().dirName() != QStringLiteral("images"))
    return QTextBrowser::loadResource(type, name);
  auto picture = pictures_.find(file.fileName());
  if (picture == pictures_.end())
    picture = pictures_.insert(file.fileName(), DrawHandbookPicture(file.fileName(), dataFolder_));
  return *picture;
}

void HandbookBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type) {
  QTextBrowser::doSetSource(name, type);
  NameHeadings(*document());
  // Only after naming, since the fragment's anchor did not exist before.
  if (name.hasFragment())
    scrollToAnchor(name.fragment());
}

} // namespace kordanth
