// The handbook window: opened from the Help menu and by Shift+F1, links
// between pages and to the web, Back, find in page, and the pictures the
// program draws for its pages.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <functional>

#include "model/about_text.h"
#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/help/find_bar.h"
#include "ui/help/handbook_browser.h"
#include "ui/help/handbook_menu.h"
#include "ui/help/handbook_pages.h"
#include "ui/help/handbook_pictures.h"
#include "ui/help/handbook_window.h"
#include "ui/widgets/display_conversions.h"

using namespace kordanth;
using namespace kordanth::testing;

namespace {

HandbookMenu &HandbookMenuOf(const PlayingTable &table) {
  return *table.window->findChild<HandbookMenu *>();
}

// Shift+F1 on the main window; the handbook it opened, once it has the keys.
HandbookWindow *OpenByKey(PlayingTable &table) {
  QTest::keyClick(table.window.get(), Qt::Key_F1, Qt::ShiftModifier);
  HandbookWindow *handbook = HandbookMenuOf(table).handbook();
  if (handbook != nullptr &&
      !QTest::qWaitFor([handbook] { return QApplication::activeWindow() == handbook; }))
    qWarning("the handbook did not become active");
  return handbook;
}

QString PageFile(const HandbookWindow &handbook) { return handbook.page()->source().fileName(); }

// Every picture the page asks for, by its name as written on the page.
QStringList PicturesOnPage(const QTextDocument &page) {
  QStringList names;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (format.isImageFormat())
        names << format.toImageFormat().name();
    }
  }
  return names;
}

// Scrolls the page to the first piece whose format passes wanted; its place
// in the view's coordinates, or (-1, -1) when the page has none.
QPoint ShowOnPage(QTextBrowser &page, const std::function<bool(const QTextCharFormat &)> &wanted) {
  QTextDocument &document = *page.document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      if (!wanted(piece.charFormat()))
        continue;
      QTextCursor cursor(&document);
      cursor.setPosition(piece.position() + piece.length() / 2);
      page.setTextCursor(cursor);
      page.ensureCursorVisible();
      return page.cursorRect(cursor).center();
    }
  }
  return {-1, -1};
}

QTextBlock HeadingOnPage(const QTextDocument &page, const QString &heading) {
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && block.text() == heading)
      return block;
  }
  return {};
}

QPoint LinkOnPage(QTextBrowser &page, const QString &target) {
  return ShowOnPage(page,
                    [&](const QTextCharFormat &format) { return format.anchorHref() == target; });
}

// The handbook on a page, scrolled to its first picture, as a file in the
// build's screenshots/ for people to look at.
void SaveScreenshot(HandbookWindow &handbook, const QString &page) {
  handbook.page()->setSource(QUrl(QStringLiteral("qrc:/handbook/") + page));
  ShowOnPage(*handbook.page(),
             [](const QTextCharFormat &format) { return format.isImageFormat(); });
  QDir(QStringLiteral(KORDANTH_BUILD_DIR)).mkpath(QStringLiteral("screenshots"));
  const QString file = QStringLiteral(KORDANTH_BUILD_DIR "/screenshots/handbook-") +
                       QFileInfo(page).baseName() + QStringLiteral(".png");
  QVERIFY2(handbook.grab().save(file), qPrintable(file));
}

} // namespace

// Catches the links handed to the desktop's browser.
class WebLinks : public QObject {
  Q_OBJECT
public:
  QList<QUrl> opened;
public slots:
  void open(const QUrl &url) { opened << url; }
};

class HandbookWindowTest : public QObject {
  Q_OBJECT

private slots:
  // The English pages, whatever the machine's language.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

  // Nothing of the handbook is made before it is asked for; the Help item
  // and Shift+F1 open the one window, F1 still answers About.
  void opensFromTheMenuAndByItsKey() {
    PlayingTable table;
    HandbookMenu &menu = HandbookMenuOf(table);
    QVERIFY(menu.handbook() == nullptr);
    QVERIFY(table.window->findChild<HandbookWindow *>() == nullptr);
    QCOMPARE(menu.handbookAction()->text(), QStringLiteral("Kordanth &Handbook"));
    QCOMPARE(menu.handbookAction()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));

    QMenu *help = table.OpenMenu(QStringLiteral("&Help"));
    QVERIFY(help != nullptr);
    QTest::mouseClick(help, Qt::LeftButton, {},
                      help->actionGeometry(menu.handbookAction()).center());
    HandbookWindow *handbook = menu.handbook();
    QVERIFY(handbook != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(handbook));
    QVERIFY(!handbook->isModal());
    QCOMPARE(PageFile(*handbook), QStringLiteral("index.md"));
    QCOMPARE(handbook->contents()->count(), 13);
    QCOMPARE(handbook->contents()->item(3)->text(), QStringLiteral("The battle and its dice"));

    handbook->close();
    table.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.window.get()));
    QCOMPARE(OpenByKey(table), handbook);
    QVERIFY(handbook->isVisible());
    QCOMPARE(table.window->findChildren<HandbookWindow *>().size(), 1);

    ModalScript script;
    script.Press(QMessageBox::Ok);
    table.window->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == table.window.get());
    QTest::keyClick(table.window.get(), Qt::Key_F1);
    QCOMPARE(script.seen, QStringList{ToDisplayText(AboutText())});
  }

  // A click on a link shows the page it names, marked in the contents; Back
  // returns; a link to the web goes to the desktop's browser, never inside.
  void followsLinksBetweenPagesAndOut() {
    PlayingTable table;
    HandbookWindow *handbook = OpenByKey(table);
    QVERIFY(handbook != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(handbook));
    QTest::mouseClick(handbook->contents()->viewport(), Qt::LeftButton, {},
                      handbook->contents()->visualItemRect(handbook->contents()->item(3)).center());
    QCOMPARE(PageFile(*handbook), QStringLiteral("battle.md"));

    QTextBrowser &page = *handbook->page();
    const QPoint link = LinkOnPage(page, QStringLiteral("cards.md"));
    QVERIFY(link.x() >= 0);
    QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, link);
    QCOMPARE(PageFile(*handbook), QStringLiteral("cards.md"));
    QCOMPARE(handbook->contents()->currentItem()->text(), QStringLiteral("Cards and trade-ins"));
    QVERIFY(page.toPlainText().contains(QStringLiteral("Artillery")));

    // The Back button's key clicks it as a press of the mouse would, a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(PageFile(*handbook), QStringLiteral("battle.md"));

    // A link to a heading of another page, as GitHub names it, scrolls down to
    // that heading.
    handbook->page()->setSource(QUrl(QStringLiteral("qrc:/handbook/free-move.md")));
    const QString toConquest = QStringLiteral("battle.md#conquest");
    QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, LinkOnPage(page, toConquest));
    QCOMPARE(PageFile(*handbook), QStringLiteral("battle.md"));
    QVERIFY(page.verticalScrollBar()->value() > 0);
    const QTextCursor conquest(HeadingOnPage(*page.document(), QStringLiteral("Conquest")));
    QVERIFY(page.viewport()->rect().contains(page.cursorRect(conquest).center()));

    WebLinks web;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &web, "open");
    page.setHtml(QStringLiteral("<p><a href=\"https://example.org/kordanth\">far away</a></p>"));
    QTest::mouseClick(page.viewport(), Qt::LeftButton, {},
                      LinkOnPage(page, QStringLiteral("https://example.org/kordanth")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(web.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/kordanth"))});
    QVERIFY(page.toPlainText().contains(QStringLiteral("far away")));
  }

  // Ctrl+F, a word and Enter selects it on the page; F3 goes on to the next
  // place, Shift+F3 back; a word not on the page is said beside the line.
  void findsAWordAndSaysWhenItIsNotThere() {
    PlayingTable table;
    HandbookWindow *handbook = OpenByKey(table);
    QVERIFY(handbook != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(handbook));
    handbook->page()->setSource(QUrl(QStringLiteral("qrc:/handbook/battle.md")));
    FindBar &find = *handbook->findBar();
    QVERIFY(!find.isVisible());

    QTest::keyClick(handbook, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find.isVisible());
    QVERIFY(find.line()->hasFocus());
    QTest::keyClicks(find.line(), QStringLiteral("defender"));
    QTest::keyClick(find.line(), Qt::Key_Return);
    const QTextCursor first = handbook->page()->textCursor();
    QCOMPARE(first.selectedText().toLower(), QStringLiteral("defender"));
    QTest::keyClick(find.line(), Qt::Key_F3);
    const QTextCursor second = handbook->page()->textCursor();
    QCOMPARE(second.selectedText().toLower(), QStringLiteral("defender"));
    QVERIFY(second.position() > first.position());
    QTest::keyClick(find.line(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(handbook->page()->textCursor().position(), first.position());
    QVERIFY(find.result()->text().isEmpty());

    find.line()->selectAll();
    QTest::keyClicks(find.line(), QStringLiteral("zeppelin"));
    QTest::keyClick(find.line(), Qt::Key_Return);
    QCOMPARE(find.result()->text(), QStringLiteral("\"zeppelin\" is not on this page"));
    QCOMPARE(handbook->page()->textCursor().position(), first.position());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // The pages' pictures are drawn by the program when a page shows them;
  // two pages are kept as screenshots.
  void showsThePicturesItDraws() {
    PlayingTable table;
    HandbookWindow *handbook = OpenByKey(table);
    QVERIFY(handbook != nullptr);
    handbook->page()->setSource(QUrl(QStringLiteral("qrc:/handbook/battle.md")));
    QCOMPARE(PicturesOnPage(*handbook->page()->document()), QStringList{"images/dice.png"});
    // Every picture a page asks for is one the program draws, and shown.
    QStringList shown;
    for (const HandbookPage &entry : HandbookContents()) {
      handbook->page()->setSource(entry.url);
      const QTextDocument &page = *handbook->page()->document();
      for (const QString &picture : PicturesOnPage(page)) {
        const QString where = entry.url.fileName() + QStringLiteral(": ") + picture;
        QVERIFY2(HandbookPictureNames().contains(QFileInfo(picture).fileName()), qPrintable(where));
        const QImage image =
            page.resource(QTextDocument::ImageResource, entry.url.resolved(QUrl(picture)))
                .value<QImage>();
        QVERIFY2(image.width() > 100 && image.height() > 30, qPrintable(where));
        shown << QFileInfo(picture).fileName();
      }
    }
    shown.sort();
    QCOMPARE(shown, HandbookPictureNames());
    SaveScreenshot(*handbook, QStringLiteral("battle.md"));
    SaveScreenshot(*handbook, QStringLiteral("deal-and-claim.md"));
  }
};

QTEST_MAIN(HandbookWindowTest)
#include "handbook_window_test.moc"
