/*
 * Tests the window front end's file choosers and the save command that uses them. Before each
 * slot, init rebuilds the main window and its front end. Each test then drives the modal
 * QFileDialog in one of two ways: from a zero-delay timer that finds the active modal widget, or
 * through a ModalScript whose Choose and Cancel steps act on each modal as it opens. An Offer
 * records the dialog's folder and first selected name, which shows where the dialog opened and
 * what name it proposed. The last test saves over an existing file and compares the bytes written
 * with the saved-game text.
 */
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "cards/cards.h"
#include "model/board.h"
#include "play/game_commands.h"
#include "play/startup.h"
#include "storage/saved_game.h"
#include "support/modal_script.h"
#include "ui/board/main_window.h"
#include "ui/front_end/window_front_end.h"

namespace kordanth {

using testing::ModalScript;

namespace {

// Null when no modal widget is open or when the modal one is not a file dialog.
QFileDialog *OpenFileDialog() {
  return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

// Where the open file dialog stands and the name it offers.
struct Offer {
  QString folder;
  QString file;
};

// A null dialog gives an empty Offer, so a later folder or file comparison fails instead of
// dereferencing null.
Offer OfferOf(QFileDialog *dialog) {
  if (dialog == nullptr)
    return {};
  return {dialog->directory().absolutePath(), dialog->selectedFiles().value(0)};
}

// The offer is recorded before the path is chosen, so it holds what the dialog proposed rather
// than the chosen path. The Offer pointed to must outlive the script.
ModalScript::Step Choose(const QString &path, Offer *offered = nullptr) {
  return [path, offered](QWidget *modal) {
    if (offered != nullptr)
      *offered = OfferOf(qobject_cast<QFileDialog *>(modal));
    testing::ChooseInFileDialog(modal, path);
  };
}

// If the cast fails, QVERIFY returns from the lambda before reject is reached.
ModalScript::Step Cancel(Offer *offered = nullptr) {
  return [offered](QWidget *modal) {
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY(dialog != nullptr);
    if (offered != nullptr)
      *offered = OfferOf(dialog);
    dialog->reject();
  };
}

} // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

private slots:
  // Only the window and front end are rebuilt here; game_ is a member that carries over from one
  // slot to the next.
  void init() {
    window_ = std::make_unique<MainWindow>(QString());
    ui_ = std::make_unique<WindowFrontEnd>(*window_, game_);
  }

  // A name typed without extension gets ".sav"; only saved games are offered.
  void saveDialogProposesSav() {
    QTemporaryDir folder;
    QString title;
    // ChooseSaveFile blocks inside the dialog's own event loop, so this zero-delay timer fires
    // while the dialog is open and can set it up and accept it. The bare name "campaign" must come
    // back as "campaign.sav" in the temporary folder.
    QTimer::singleShot(0, [&] {
      auto *dialog = OpenFileDialog();
      QVERIFY(dialog != nullptr);
      title = dialog->windowTitle();
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("*.sav")});
      dialog->setDirectory(folder.path());
      dialog->selectFile(QStringLiteral("campaign"));
      static_cast<QDialog *>(dialog)->accept();
    });
    const std::optional<std::string> path = ui_->ChooseSaveFile("Save Game");
    QCOMPARE(title, QStringLiteral("Save Game"));
    QVERIFY(path.has_value());
    QCOMPARE(QString::fromStdString(*path), folder.filePath(QStringLiteral("campaign.sav")));
  }

  void cancelledDialogGivesNoPath() {
    QTimer::singleShot(0, [] {
      auto *dialog = OpenFileDialog();
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
      dialog->reject();
    });
    QCOMPARE(ui_->ChooseOpenFile("Load Game"), std::nullopt);
  }

  // The first dialog opens in the user's documents folder, whatever folder
  // the program was started in.
  void theFirstDialogOpensInTheDocumentsFolder() {
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    // Both values are restored straight after the dialog and before the checks, so a failing
    // check, which returns from the slot, leaves the environment as it was.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // With HOME and XDG_CONFIG_HOME both inside the temporary folder, the documents location
    // resolves to the Documents folder created above.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    Offer offered;
    ModalScript script;
    script.Then(Cancel(&offered));
    ui_->ChooseOpenFile("Load Game");
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(offered.folder, documents);
  }

  // Load and save share the name last chosen in either, in its folder; a
  // cancelled dialog forgets nothing.
  void theNameLastChosenComesBackInEitherDialog() {
    QTemporaryDir first, second;
    const QString campaign = first.filePath(QStringLiteral("campaign.sav"));
    const QString other = second.filePath(QStringLiteral("other.sav"));
    // The file is created so the load dialog has an existing file to choose.
    QVERIFY(QFile(other).open(QIODevice::WriteOnly));
    Offer load, save, loadAgain;
    ModalScript script;
    // The steps run in order: save chooses campaign, the first load is cancelled, the second load
    // chooses other, and the last save is cancelled. Both loads should offer campaign, because the
    // cancel forgets nothing, and the final save should offer other in the second folder.
    script.Then(Choose(campaign)).Then(Cancel(&load)).Then(Choose(other, &loadAgain));
    script.Then(Cancel(&save));
    QCOMPARE(ui_->ChooseSaveFile("Save"), std::optional(campaign.toStdString()));
    QCOMPARE(ui_->ChooseOpenFile("Load"), std::nullopt);
    QCOMPARE(ui_->ChooseOpenFile("Load"), std::optional(other.toStdString()));
    QCOMPARE(ui_->ChooseSaveFile("Save"), std::nullopt);
    QVERIFY(script.finished());
    QCOMPARE(load.folder, first.path());
    QCOMPARE(load.file, campaign);
    QCOMPARE(loadAgain.file, campaign);
    QCOMPARE(save.folder, second.path());
    QCOMPARE(save.file, other);
  }

  // Saving over a file asks once, with our own question.
  void overwritingAsksOnlyOurQuestion() {
    Generator gen(3);
    NoStoredSettings settings;
    // Startup returns an empty optional when it succeeds.
    QCOMPARE(StartUpWithoutWindow(game_, gen, KORDANTH_SOURCE_DATA_DIR "/database.txt", settings),
             std::nullopt);
    InitCards(game_); // empty hands, as in any game
    // A board the reader takes back: two seats in play share the map.
    for (int seat = 0; seat < kSeats; ++seat)
      game_.Players[seat].PType = seat == 0   ? PlayerType::Human
                                  : seat == 1 ? PlayerType::Hard
                                              : PlayerType::None;
    // Even countries go to seat 0 and odd ones to seat 1, each with 3 armies, so both seats in
    // play hold land.
    for (int c = 0; c < kCountries; ++c) {
      SetOwner(game_, c, c % 2);
      SetArmies(game_, c, 3);
    }
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.sav"));
    QFile file(kept);
    // The three bytes "old" make a skipped or partial write show up in the final comparison.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    file.close();
    ModalScript script;
    script.Then(Choose(kept)).Press(QMessageBox::Yes);
    Context ctx{game_, *ui_, gen};
    SaveGameCommand(ctx);
    // Exactly these two titles means the save dialog raised no overwrite prompt of its own beyond
    // the game's question.
    QCOMPARE(script.seen,
             QStringList({QStringLiteral("Kordanth - Save Game as ..."), "Overwrite File ?"}));
    QCOMPARE(script.unexpected, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), SavedGameText(game_));
  }

private:
  Game game_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WindowFrontEnd> ui_;
};

} // namespace kordanth

QTEST_MAIN(kordanth::FileDialogTest)
#include "file_dialog_test.moc"
