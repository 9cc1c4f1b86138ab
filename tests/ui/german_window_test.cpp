// The window in German, as a player whose system speaks German sees it: the
// program's own start-up loads the translations before any window is made.
// The language chosen in Prefs is kept for the next start.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "support/modal_script.h"
#include "support/parity_board.h"
#include "support/playing_table.h"
#include "ui/board/status_line.h"
#include "ui/dialogs/message_box.h"
#include "ui/settings/translations.h"

namespace kordanth {

using testing::ByParity;
using testing::kManitoba;
using testing::ModalScript;
using testing::PlayingTable;

namespace {

// The texts of shown, non-separator items, in order, with ampersands kept so that access keys are
// compared too.
QStringList Captions(const QList<QAction *> &actions) {
  QStringList captions;
  for (const QAction *action : actions) {
    if (!action->isSeparator() && action->isVisible())
      captions << action->text();
  }
  return captions;
}

// Fails naming a menu where two shown items share an access key.
void ExpectAccessKeysUnique(const QString &title, const QList<QAction *> &actions) {
  // Maps each lower-cased access key already used in this menu to its caption.
  QMap<QChar, QString> taken;
  for (const QAction *action : actions) {
    if (action->isSeparator() || !action->isVisible())
      continue;
    const QString caption = action->text();
    // The first ampersand followed by another character marks the access key.
    const qsizetype at = caption.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    if (at >= 0) {
      // The key is lower-cased, so "&S" and "&s" count as the same key.
      const QChar key = caption.at(at + 1).toLower();
      QVERIFY2(!taken.contains(key), qPrintable(title + ": " + taken[key] + " / " + caption));
      taken[key] = caption;
    }
    // A submenu is checked with its own map, so a key may repeat across different menus.
    if (action->menu() != nullptr)
      ExpectAccessKeysUnique(caption, action->menu()->actions());
  }
}

} // namespace

class GermanWindowTest : public QObject {
  Q_OBJECT

private slots:
  // system is the desktop locale, choice the Prefs setting, and spoken the expected window locale.
  // For example, German chosen on a C system gives de_DE, while on de_CH it keeps de_CH.
  void theLanguageFollowsTheSystemUnlessChosen_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<Language>("choice");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("German system") << "de_AT" << Language::SystemDefault << "de_AT";
    QTest::newRow("English system") << "en_GB" << Language::SystemDefault << "en_GB";
    QTest::newRow("C locale") << "C" << Language::SystemDefault << "C";
    QTest::newRow("French system") << "fr_FR" << Language::SystemDefault << "fr_FR";
    QTest::newRow("English chosen") << "de_DE" << Language::English << "en_US";
    QTest::newRow("English chosen, English system") << "en_GB" << Language::English << "en_GB";
    QTest::newRow("German chosen") << "C" << Language::German << "de_DE";
    QTest::newRow("German chosen, German system") << "de_CH" << Language::German << "de_CH";
  }
  void theLanguageFollowsTheSystemUnlessChosen() {
    QFETCH(QString, system);
    QFETCH(Language, choice);
    QFETCH(QString, spoken);
    // Only the resulting locale's name is compared, not the translations it loads.
    QCOMPARE(WindowLocale(choice, QLocale(system)).name(), spoken);
  }

  void theMenusAreGerman() {
    PlayingTable t;
    // main set German as the default locale before any window was made.
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(Captions(t.window->menuBar()->actions()),
             QStringList({"&Spiel", "&Einstellungen", "&Optionen", "&Ansicht", "&Hilfe"}));
    QMenu *game = t.OpenMenu(QStringLiteral("&Spiel"));
    QVERIFY(game != nullptr);
    QCOMPARE(
        Captions(game->actions()),
        QStringList({"&Neues Spiel", "Letztes Spiel &fortsetzen", "Spiel &laden",
                     "Spiel &speichern", "Szenario l&aden", "Szenario e&rstellen", "S&tatistik",
                     "Netzwerkspiel &hosten...", "Netzwerkspiel be&itreten...", "&Beenden"}));
    game->close();
    // The access keys are checked through every menu of the bar, submenus included.
    ExpectAccessKeysUnique(QStringLiteral("bar"), t.window->menuBar()->actions());
  }

  // The choice is told in German, in a box with Qt's German button, and
  // written when the window closes.
  void aLanguageChosenInPrefsIsKeptForTheNextStart() {
    PlayingTable t;
    ModalScript boxes;
    QString button;
    boxes.Then([&button](QWidget *modal) {
      auto *box = qobject_cast<QMessageBox *>(modal);
      button = box->button(QMessageBox::Ok)->text();
      box->button(QMessageBox::Ok)->click();
    });
    QMenu *prefs = t.OpenMenu(QStringLiteral("&Einstellungen"));
    QVERIFY(prefs != nullptr);
    // R in the Prefs menu opens a submenu, which then becomes the active popup.
    QTest::keyClick(prefs, Qt::Key_R);
    QMenu *languages = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(languages != nullptr);
    QCOMPARE(Captions(languages->actions()),
             QStringList({"&Systemstandard", "&English", "&Deutsch"}));
    // E picks "&English", and a box then tells that the change comes at the next start.
    QTest::keyClick(languages, Qt::Key_E);
    QVERIFY(QTest::qWaitFor([&] { return boxes.finished(); }, 5000));
    QCOMPARE(boxes.seen, QStringList({"Die Sprache wechselt beim nächsten Start."}));
    QCOMPARE(button, QStringLiteral("OK"));
    // The session holds the choice at once, but it is written to the store only when the window
    // closes.
    QCOMPARE(t.session->windowSettings().language, Language::English);
    t.window->close();
    QCOMPARE(QString::fromStdString(t.settings.values["Language"]), QStringLiteral("English"));
    // The second table, built on the written values, stands for the next start.
    PlayingTable again(7, t.settings.values);
    QCOMPARE(LoadWindowSettings(again.settings).language, Language::English);
  }

  // The engine's texts come through the window's translators too.
  void aHintAndAComputerTurnLogAreGerman() {
    PlayingTable t;
    t.PlayFrom(ByParity, 3, PlayerType::Hard);
    // Clicking seat 1's country while armies remain to be placed gives the placement hint.
    t.Click(kManitoba);
    QCOMPARE(t.session->guide().statusLine()->hint()->text(),
             QStringLiteral("Setze alle deine Armeen, bevor du angreifst."));

    t.game.DisplayLog = true;
    ModalScript boxes;
    QString logTitle;
    boxes.Then([&logTitle](QWidget *modal) {
      logTitle = modal->windowTitle();
      qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
    });
    // One army or more goes onto California per click until the pool is empty.
    while (t.game.Players[0].Pool > 0)
      t.Click(testing::kCalifornia);
    t.EndTurn();
    QVERIFY(QTest::qWaitFor([&] { return boxes.finished(); }, 5000));
    // The log box title names seat 1 as "Spieler 2", followed by that seat's symbol.
    QCOMPARE(logTitle, QStringLiteral("Kordanth - Spieler 2%1 - Zug 1")
                           .arg(QString::fromStdString(t.game.Players[1].Symbol)));
    QVERIFY2(boxes.seen.first().startsWith(QStringLiteral("Spieler 2")),
             qPrintable(boxes.seen.first()));
    QVERIFY2(boxes.seen.first().contains(QStringLiteral("Verteilung (")),
             qPrintable(boxes.seen.first()));
  }

  void qtsOwnButtonsAreGerman() {
    ModalScript boxes;
    QStringList buttons;
    boxes.Then([&buttons](QWidget *modal) {
      auto *box = qobject_cast<QMessageBox *>(modal);
      buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    // With a null parent, ShowMessage returns the answer of the button that was clicked, here No.
    QCOMPARE(ShowMessage(nullptr, "Frage?", "Kordanth", Buttons::YesNo, Icon::Question),
             Answer::No);
    QCOMPARE(buttons, QStringList({"&Ja", "&Nein"}));
  }
};

} // namespace kordanth

// As the program starts on a German desktop.
int main(int argc, char *argv[]) {
  // The environment is set before QApplication exists, so the system locale reads German. LANGUAGE
  // is unset so that it cannot override LANG.
  qputenv("LANG", "de_DE.UTF-8");
  qputenv("LC_ALL", "de_DE.UTF-8");
  qunsetenv("LANGUAGE");
  QApplication app(argc, argv);
  // The translations are installed before the test object makes any window, as the program does at
  // its start.
  kordanth::InstallTranslations(
      kordanth::WindowLocale(kordanth::Language::SystemDefault, QLocale::system()));
  kordanth::GermanWindowTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "german_window_test.moc"
