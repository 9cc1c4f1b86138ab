/*
 * Shows one file dialog for loading or saving a game and returns the chosen path as bytes in the
 * file system's encoding. The accepted path is kept in lastChosen_, so the next call opens in that
 * file's folder with the file preselected, whichever command chose it.
 */
#include "ui/dialogs/game_file_dialog.h"

#include <QStandardPaths>

namespace kordanth {

namespace {

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A documents location that does not exist on disk gives way to the home folder.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

std::optional<std::string> GameFileDialog::Choose(QWidget *owner, const std::string &title,
                                                  QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, QString::fromStdString(title));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(QStringLiteral("sav"));
  dialog.setNameFilter(QStringLiteral("*.sav"));
  if (lastChosen_.isEmpty()) {
    dialog.setDirectory(DocumentsFolder());
  } else {
    const QFileInfo last(lastChosen_);
    dialog.setDirectory(last.absolutePath());
    dialog.selectFile(last.fileName());
  }
  // Accepting with no file selected counts as cancelling, and lastChosen_ keeps its old value.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  lastChosen_ = dialog.selectedFiles().first();
  // Encoded with QFile::encodeName, so a name in any script reaches the file functions as the
  // local file system expects.
  return QFile::encodeName(lastChosen_).toStdString();
}

} // namespace kordanth
