#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/main_window.h"
#include "ui/window_front_end.h"

namespace kordanth {

class FileDialogTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    window_ = std::make_unique<MainWindow>(QString());
    ui_ = std::make_unique<WindowFrontEnd>(*window_, game_);
  }

  // A name typed without extension gets ".sav"; only saved games are offered.
  void saveDialogProposesSav() {
    QTemporaryDir folder;
    QString title;
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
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
      auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
      dialog->reject();
    });
    QCOMPARE(ui_->ChooseOpenFile("Load Game"), std::nullopt);
  }

private:
  Game game_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WindowFrontEnd> ui_;
};

} // namespace kordanth

QTEST_MAIN(kordanth::FileDialogTest)
#include "file_dialog_test.moc"
