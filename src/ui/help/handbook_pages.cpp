/*
 * Picks the handbook's resource folder by locale and builds the contents from its index.md. The
 * index's first heading of the form "# …" names the index page. Then each Markdown link to a local
 * .md file adds a page, in the index's order and duplicates included. Paths become qrc URLs.
 */
#include "ui/help/handbook_pages.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace kordanth {

namespace {

QString HandbookFolder() {
  const QString german = QStringLiteral(":/handbook/de/");
  // German only when its index is really there, else the English pages.
  if (QLocale().language() == QLocale::German && QFile::exists(german + QStringLiteral("index.md")))
    return german;
  return QStringLiteral(":/handbook/");
}

// ":/handbook/index.md" becomes "qrc:/handbook/index.md".
QUrl ResourceUrl(const QString &path) { return QUrl(QStringLiteral("qrc") + path); }

} // namespace

QUrl HandbookIndex() { return ResourceUrl(HandbookFolder() + QStringLiteral("index.md")); }

std::vector<HandbookPage> HandbookContents() {
  const QString folder = HandbookFolder();
  QFile file(folder + QStringLiteral("index.md"));
  // Without an index there are no contents at all, not even the index.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QString index = QString::fromUtf8(file.readAll());
  // "## Part" does not match, since the second character must be space; with no match the title is
  // empty.
  const QRegularExpression heading(QStringLiteral("^#\\s+(.+)$"),
                                   QRegularExpression::MultilineOption);
  std::vector<HandbookPage> pages{{heading.match(index).captured(1).trimmed(),
                                   ResourceUrl(folder + QStringLiteral("index.md"))}};
  // A link's words may run over a line break.
  const QRegularExpression link(QStringLiteral("\\[([^\\]]+)\\]\\(([^)#\\s:]+\\.md)\\)"));
  // "(battle.md)" matches; "(battle.md#conquest)" and any target with a colon, as web links have,
  // do not.
  for (auto match = link.globalMatch(index); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    // simplified joins words a line break split.
    pages.push_back({found.captured(1).simplified(), ResourceUrl(folder + found.captured(2))});
  }
  return pages;
}

} // namespace kordanth
