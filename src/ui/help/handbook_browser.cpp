#include "ui/help/handbook_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <utility>

#include "ui/help/handbook_pictures.h"

namespace kordanth {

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

} // namespace kordanth
