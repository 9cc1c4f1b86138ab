// The window in German, as a player whose system speaks German sees it: the
// program's own start-up loads the translations before any window is made.
// The language chosen in Prefs is kept for the next start.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/modal_script.h"
#include "support/playing_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/settings/translations.h"

namespace kordanth {

using testing::ModalScript;
using testing::PlayingTable;

namespace {

QStringList Captions(const QList<QAction *> &actions) {
  QStringList captions;
  for (const QAction *action : actions) {
    if (!action->isSeparator() && action->isVisible())
      captions << action->text();
  }
  return captions;
}

} // namespace

class GermanWindowTest : public QObject {
  Q_OBJECT

private slots:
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
    QCOMPARE(WindowLocale(choice, QLocale(system)).name(), spoken);
  }

  void theMenusAreGerman() {
    PlayingTable t;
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
    QTest::keyClick(prefs, Qt::Key_R);
    QMenu *languages = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(languages != nullptr);
    QCOMPARE(Captions(languages->actions()),
             QStringList({"&Systemstandard", "&English", "&Deutsch"}));
    QTest::keyClick(languages, Qt::Key_E);
    QVERIFY(QTest::qWaitFor([&] { return boxes.finished(); }, 5000));
    QCOMPARE(boxes.seen, QStringList({"Die Sprache wechselt beim nächsten Start."}));
    QCOMPARE(button, QStringLiteral("OK"));
    QCOMPARE(t.session->windowSettings().language, Language::English);
    t.window->close();
    QCOMPARE(QString::fromStdString(t.settings.values["Language"]), QStringLiteral("English"));
    PlayingTable again(7, t.settings.values);
    QCOMPARE(LoadWindowSettings(again.settings).language, Language::English);
  }

  void qtsOwnButtonsAreGerman() {
    ModalScript boxes;
    QStringList buttons;
    boxes.Then([&buttons](QWidget *modal) {
      auto *box = qobject_cast<QMessageBox *>(modal);
      buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    QCOMPARE(ShowMessage(nullptr, "Frage?", "Kordanth", Buttons::YesNo, Icon::Question),
             Answer::No);
    QCOMPARE(buttons, QStringList({"&Ja", "&Nein"}));
  }
};

} // namespace kordanth

// As the program starts on a German desktop.
int main(int argc, char *argv[]) {
  qputenv("LANG", "de_DE.UTF-8");
  qputenv("LC_ALL", "de_DE.UTF-8");
  qunsetenv("LANGUAGE");
  QApplication app(argc, argv);
  kordanth::InstallTranslations(
      kordanth::WindowLocale(kordanth::Language::SystemDefault, QLocale::system()));
  kordanth::GermanWindowTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "german_window_test.moc"
