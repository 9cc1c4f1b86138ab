// The handbook's pages: the Markdown files of docs/handbook/, compiled into
// the program's resources, and the contents list read from the index page.
#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace kordanth {

struct HandbookPage {
  QString title;
  QUrl url;
};

// The index page in the language the program speaks: German when the default
// locale is German and the pages exist in it, else English.
QUrl HandbookIndex();

// The index first, titled by its heading, then every page it links to, in
// its order.
std::vector<HandbookPage> HandbookContents();

} // namespace kordanth
